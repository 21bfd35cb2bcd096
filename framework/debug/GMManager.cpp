/*
 * Runs the debug console from start-up to shut-down. Init creates it only when a build switch is
 * on; OnCreated then connects the button, the overlay and the automation hooks, and OnFirstFrame
 * starts listening to the log. After that, OnFrame keeps the frame rate and scale current while
 * LogHandler fills a bounded list of entries. Counts, filters and the selection describe that
 * list, and DumpJson reports them all. OnDestroyed takes back the callbacks, which hold this
 * object's pointer.
 */
#include "framework/debug/GMManager.h"

#include <fmt/format.h>

#include "framework/core/CorvaneManager.h"
#include "framework/debug/DebugComponentTypes.h"
#include "platform/app/Display.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/debugui/DebugOverlay.h"
#include "platform/render/RenderQuality.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace corvane {
namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Exceptions count as errors and assertions as fatal. A level outside the listed cases falls
// through to "Info".
std::string_view KindOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
        case engine::LogLevel::Exception:
            return "Error";
        case engine::LogLevel::Assertion:
            return "Fatal";
        case engine::LogLevel::Warning:
            return "Warning";
        case engine::LogLevel::Info:
            break;
    }
    return "Info";
}

bool AnySwitchOn(const BuildConfig& config) {
    return config.IsGMEnabled || config.AdDebug || config.AnalyticsDebug;
}

void ShowObject(engine::Component* component, bool shown) {
    if (component) {
        component->Object().SetActive(shown);
    }
}

}  // namespace

// A value outside the enum gives "Console".
std::string_view DebugTypeName(DebugType type) {
    switch (type) {
        case DebugType::Instruct:
            return "Instruct";
        case DebugType::Console:
            return "Console";
        case DebugType::System:
            return "System";
        case DebugType::Screen:
            return "Screen";
        case DebugType::Quality:
            return "Quality";
        case DebugType::Environment:
            return "Environment";
    }
    return "Console";
}

void GMManager::Init() {
    const auto config = CorvaneManager::BuildConfig();
    if (!config || !AnySwitchOn(*config)) {
        return;
    }
    // The component type must be known before the template is instantiated, or "GMManager" in it
    // could not be resolved.
    RegisterDebugComponentTypes();
    if (engine::SceneObject* canvas = engine::Prefabs::Instantiate(kTemplate)) {
        engine::KeepAcrossSceneLoads(*canvas);
    }
    // Finds the component that came with the canvas. If there is none, this creates a bare one
    // whose parts are all empty, so the overlay still works without the texts and the button.
    Instance();
}

// A screen as high as NativeResolution.y gives 0.7, and one twice as high gives 1.4.
float GMManager::ScaleForScreenHeight(float screenHeight) {
    return screenHeight / NativeResolution.y * 0.7f;
}

void GMManager::SetParts(Parts parts) {
    parts_ = std::move(parts);
}

// Reads parts_, so SetParts has to come first: a button set later would get no click handler.
void GMManager::OnCreated() {
    isShowDebugText_ = true;
    isShowDebugWindow_ = false;
    const auto config = CorvaneManager::BuildConfig();
    const bool gmEnabled = config && config->IsGMEnabled;
    ShowObject(parts_.gm.Get(), gmEnabled);
    ShowObject(parts_.gmButton.Get(), gmEnabled);
    ShowObject(parts_.adDebug.Get(), config && config->AdDebug);
    ShowObject(parts_.analyticDebug.Get(), config && config->AnalyticsDebug);
    if (engine::Button* button = parts_.gmButton.Get()) {
        button->WhenClicked().Add([this] { OnGMClick(); });
    }

    engine::DebugOverlay& overlay = engine::DebugOverlay::Main();
    // The overlay keeps a callback that uses this object, so OnDestroyed has to replace it with an
    // empty one.
    overlay.SetContents([this] { DrawWindows(); });
    overlay.SetShown(true);
    ApplyGuiScale();

    auto& hooks = engine::AutomationHooks::Main();
    hooks.SetDumpSection(std::string(kDumpSection), [this] { return DumpJson(); });
    hooks.SetPageLocator(std::string(kTemplate), [](std::string_view, std::string_view label) {
        return engine::DebugOverlay::Main().Surface().FindItem(label);
    });
}

void GMManager::OnFirstFrame() {
    windowRect_ = {100, 10, 100, shrinkHeight_};
    lastShowFPSTime_ = static_cast<float>(engine::Clock::RealTimeSinceStartup());
    // Subscribing here means that messages logged before the first frame are not recorded.
    logSubscription_.emplace(
        [this](engine::LogLevel level, std::string_view message) { LogHandler(message, {}, level); });
}

void GMManager::OnFrame() {
    ++frameNumber_;
    const float now = static_cast<float>(engine::Clock::RealTimeSinceStartup());
    const float elapsed = now - lastShowFPSTime_;
    // The rate is an average over at least one second, cut to a whole number: 90 frames in 1.5
    // seconds give 60. Between updates fps_ keeps its last value.
    if (elapsed >= 1.0f) {
        fps_ = static_cast<int>(static_cast<float>(frameNumber_) / elapsed);
        frameNumber_ = 0;
        lastShowFPSTime_ = now;
    }
    if (monitor_) {
        monitor_->RecordFrame(engine::Clock::RealTimeSinceStartup(), engine::Clock::UnscaledDeltaTime());
    }
    // Repeated each frame so that a change in the display's height is picked up.
    ApplyGuiScale();
}

// Log delivery stops first, so no message reaches the manager during the rest of the teardown. The
// base call sets the shutting-down flag, after which Instance() returns nullptr.
void GMManager::OnDestroyed() {
    logSubscription_.reset();
    engine::DebugOverlay& overlay = engine::DebugOverlay::Main();
    overlay.SetShown(false);
    overlay.SetContents({});
    auto& hooks = engine::AutomationHooks::Main();
    hooks.RemoveDumpSection(kDumpSection);
    hooks.SetPageLocator(std::string(kTemplate), {});
    Singleton<GMManager>::OnDestroyed();
}

void GMManager::ApplyGuiScale() {
    // Before the overlay starts its frame, so that no frame is drawn at a stale scale.
    const engine::Display* display = engine::Display::Current();
    // Without a display, or with a height of zero, the previous scale stays in force.
    if (!display || display->PixelHeight() <= 0) {
        return;
    }
    guiScaleFactor_ = ScaleForScreenHeight(static_cast<float>(display->PixelHeight()));
    engine::DebugOverlay::Main().Surface().SetScale(guiScaleFactor_);
}

void GMManager::OnGMClick() {
    isShowDebugWindow_ = !isShowDebugWindow_;
}

// Leaves gmButton alone, so hiding the texts does not take away the way to open the window.
void GMManager::UpdateDebugText() {
    const auto config = CorvaneManager::BuildConfig();
    ShowObject(parts_.gm.Get(), isShowDebugText_ && config && config->IsGMEnabled);
    ShowObject(parts_.adDebug.Get(), isShowDebugText_ && config && config->AdDebug);
    ShowObject(parts_.analyticDebug.Get(), isShowDebugText_ && config && config->AnalyticsDebug);
}

void GMManager::Count(std::string_view type) {
    if (type == "Error") {
        ++errorLogCount_;
    } else if (type == "Fatal") {
        ++fatalLogCount_;
    } else if (type == "Warning") {
        ++warningLogCount_;
    } else {
        ++infoLogCount_;
    }
}

// Each message is counted before the list is trimmed, so the counts include entries that have
// since been dropped.
void GMManager::LogHandler(std::string_view condition, std::string_view stackTrace, engine::LogLevel type) {
    const std::string_view kind = KindOf(type);
    Count(kind);
    const engine::LocalDateTime now = engine::DeviceClock::Now();
    // Times are padded to two digits, as in "09:05:03".
    logInformations_.push_back(
        LogData{fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()), std::string(kind),
                std::string(condition), std::string(stackTrace)});
    // One entry arrives per call, so dropping one is enough to get back to maxLogCount_.
    if (logInformations_.size() > static_cast<std::size_t>(maxLogCount_)) {
        logInformations_.pop_front();
        // The selection stays on the entry it was on; the dropped one is no longer there.
        if (currentLogIndex_ >= 0) {
            // When the oldest entry goes, a selection of 5 becomes 4; a selection of 0 becomes -1,
            // which means none.
            --currentLogIndex_;
        }
    }
    // One error is enough, and the colour is set again with each message until ClearLog zeroes the
    // count.
    if (errorLogCount_ > 0) {
        fpsColor_ = kRed;
    }
}

void GMManager::ClearLog() {
    logInformations_.clear();
    infoLogCount_ = warningLogCount_ = errorLogCount_ = fatalLogCount_ = 0;
    currentLogIndex_ = -1;
    fpsColor_ = engine::Color::White();
}

void GMManager::SetFilters(bool info, bool warning, bool error, bool fatal) {
    showInfoLog_ = info;
    showWarningLog_ = warning;
    showErrorLog_ = error;
    showFatalLog_ = fatal;
}

// The result points into logInformations_, so it must be used before LogHandler drops an entry or
// ClearLog empties the list. Order of arrival is kept.
std::vector<const LogData*> GMManager::ShownLogs() const {
    std::vector<const LogData*> shown;
    for (const LogData& entry : logInformations_) {
        const bool pass = entry.type == "Info"      ? showInfoLog_
                          : entry.type == "Warning" ? showWarningLog_
                          : entry.type == "Error"   ? showErrorLog_
                                                    : showFatalLog_;
        if (pass) {
            shown.push_back(&entry);
        }
    }
    return shown;
}

nlohmann::ordered_json GMManager::DumpJson() const {
    const auto config = CorvaneManager::BuildConfig();
    nlohmann::ordered_json json;
    json["switches"] = {{"IsGMEnabled", config && config->IsGMEnabled},
                        {"AdDebug", config && config->AdDebug},
                        {"AnalyticsDebug", config && config->AnalyticsDebug}};
    json["textsShown"] = isShowDebugText_;
    json["windowShown"] = isShowDebugWindow_;
    json["expanded"] = expansion_;
    json["tab"] = DebugTypeName(debugType_);
    json["fps"] = fps_;
    // These are totals since the last clear and can exceed "entries": after maxLogCount_ + 1
    // messages they add up to that number, while "entries" stays at maxLogCount_.
    json["counts"] = {{"Info", infoLogCount_},
                      {"Warning", warningLogCount_},
                      {"Error", errorLogCount_},
                      {"Fatal", fatalLogCount_}};
    json["filters"] = {{"Info", showInfoLog_},
                       {"Warning", showWarningLog_},
                       {"Error", showErrorLog_},
                       {"Fatal", showFatalLog_}};
    json["entries"] = logInformations_.size();
    json["shownEntries"] = ShownLogs().size();
    json["selected"] = currentLogIndex_;
    // Any colour other than kRed is reported as "white".
    json["fpsColor"] = fpsColor_ == kRed ? "red" : "white";
    json["window"] = {{"x", windowRect_.x},
                      {"y", windowRect_.y},
                      {"width", windowRect_.width},
                      {"height", windowRect_.height}};
    json["scale"] = guiScaleFactor_;
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const auto& section : OnDrawInstruct.All()) {
        sections.push_back(section.name);
    }
    json["sections"] = std::move(sections);
    json["monitorShown"] = isShowMonitor_;
    // Null while no monitor exists, so the key is present either way.
    json["monitor"] = monitor_ ? monitor_->DumpJson() : nlohmann::ordered_json();
    json["quality"] = engine::RenderQuality::Current().name;
    const engine::Display* display = engine::Display::Current();
    json["fullScreen"] = display && display->FullScreen();
    return json;
}

}  // namespace corvane
