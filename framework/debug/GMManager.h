#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/debug/DebugType.h"
#include "framework/debug/DrawInstructList.h"
#include "framework/debug/LogData.h"
#include "framework/debug/PerformanceMonitor.h"
#include "platform/base/DeviceInfo.h"
#include "platform/base/Log.h"
#include "platform/core/Ref.h"
#include "platform/debugui/ConsoleUi.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace corvane {

// The testers' debug console: a button and three overlay texts of its template "GMCanvas", and
// the "DEBUGGER" window drawn over the game with the frame rate, the captured log, the device's
// information and the command sections that managers add to OnDrawInstruct. Made by the
// bootstrap only when one of the build switches IsGMEnabled, AdDebug, AnalyticsDebug is on.
class GMManager final : public Singleton<GMManager> {
public:
    static constexpr std::string_view kTypeName = "GMManager";
    static constexpr std::string_view kTemplate = "GMCanvas";
    // The console's page in `click GMCanvas/...` and the state dump's section name.
    static constexpr std::string_view kDumpSection = "console";

    // Command sections of the Instruct tab, in the order managers add them at start-up.
    static inline DrawInstructList OnDrawInstruct;
    // The screen height the window's size is meant for; it is drawn scaled to the real one.
    static constexpr glm::vec2 NativeResolution{720.0f, 720.0f};

    // The bootstrap's step: the console from its template when a switch asks for it.
    static void Init();
    // The window's scale for a screen this many pixels high.
    static float ScaleForScreenHeight(float screenHeight);
    static float GuiScaleFactor() { return guiScaleFactor_; }

    struct Parts {
        engine::Ref<engine::TextLabel> gm;
        engine::Ref<engine::TextLabel> adDebug;
        engine::Ref<engine::TextLabel> analyticDebug;
        engine::Ref<engine::Button> gmButton;
    };
    void SetParts(Parts parts);

    void OnGMClick();
    void UpdateDebugText();
    // Every message of the engine's log arrives here.
    void LogHandler(std::string_view condition, std::string_view stackTrace, engine::LogLevel type);

    // The log list's "Clear": no entries, no counts, no selection, the frame rate white again.
    void ClearLog();
    void SelectLog(int index) { currentLogIndex_ = index; }
    // The entries that pass the filters, oldest first.
    std::vector<const LogData*> ShownLogs() const;

    const std::deque<LogData>& LogInformations() const { return logInformations_; }
    int InfoLogCount() const { return infoLogCount_; }
    int WarningLogCount() const { return warningLogCount_; }
    int ErrorLogCount() const { return errorLogCount_; }
    int FatalLogCount() const { return fatalLogCount_; }
    void SetFilters(bool info, bool warning, bool error, bool fatal);
    int Fps() const { return fps_; }
    engine::Color FpsColor() const { return fpsColor_; }
    bool IsShowDebugText() const { return isShowDebugText_; }
    bool IsShowDebugWindow() const { return isShowDebugWindow_; }
    bool Expansion() const { return expansion_; }
    DebugType SelectedTab() const { return debugType_; }
    const engine::ConsoleUi::Rect& WindowRect() const { return windowRect_; }

    // The window and the performance overlay, drawn over the game every frame (console drawing
    // calls; the overlay's surface runs it).
    void DrawWindows();
    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Count(std::string_view type);
    void ApplyGuiScale();
    void Expand();
    void Collapse();
    void DrawCollapsed();
    void DrawExpanded();
    void DrawTabButtons();
    void DrawInstructTab();
    void DrawConsoleTab();
    void DrawSystemTab();
    void DrawScreenTab();
    void DrawQualityTab();
    void DrawEnvironmentTab();
    void ToggleMonitor();

    static inline float guiScaleFactor_ = -1.0f;

    int maxLogCount_ = 200;
    Parts parts_;
    DebugType debugType_ = DebugType::Console;
    std::deque<LogData> logInformations_;
    int currentLogIndex_ = -1;
    int infoLogCount_ = 0;
    int warningLogCount_ = 0;
    int errorLogCount_ = 0;
    int fatalLogCount_ = 0;
    bool showInfoLog_ = true;
    bool showWarningLog_ = true;
    bool showErrorLog_ = true;
    bool showFatalLog_ = true;
    glm::vec2 scrollLogView_{0, 0};
    glm::vec2 scrollCurrentLogView_{0, 0};
    glm::vec2 scrollSystemView_{0, 0};
    glm::vec2 scrollInstructView_{0, 0};
    bool expansion_ = false;
    engine::ConsoleUi::Rect windowRect_{0, 0, 100, 60};
    float shrinkHeight_ = 60;
    int fps_ = 0;
    engine::Color fpsColor_ = engine::Color::White();
    int frameNumber_ = 0;
    float lastShowFPSTime_ = 0;
    bool isShowDebugText_ = true;
    bool isShowDebugWindow_ = false;

    std::unique_ptr<PerformanceMonitor> monitor_;
    bool isShowMonitor_ = false;
    // Asked once: the device does not change while the game runs.
    std::optional<engine::DeviceInfo> deviceInfo_;
    std::optional<engine::ScopedLogSubscription> logSubscription_;
};

}  // namespace corvane
