// The console's window: what each tab shows. Sizes are console units (see ConsoleUi).
#include <fmt/format.h>

#include "framework/debug/GMManager.h"
#include "platform/app/Display.h"
#include "platform/base/AppIdentity.h"
#include "platform/core/Runtime.h"
#include "platform/render/GraphicsInfo.h"
#include "platform/render/RenderQuality.h"

namespace corvane {
namespace {

namespace Ui = engine::ConsoleUi;

constexpr engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.0f};
constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kButtonHeight = 30.0f;
constexpr float kLogListHeight = 165.0f;
constexpr float kLogDetailHeight = 100.0f;
constexpr std::string_view kUnknown = "未知";

// An absent value and an empty string both come out as the unknown mark, so a label always has
// something after it.
std::string Known(const std::optional<std::string>& value) {
    return value && !value->empty() ? *value : std::string(kUnknown);
}

// Only absence counts as unknown here: a zero is a real answer and prints as "0".
std::string Known(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string(kUnknown);
}

std::string KnownMegabytes(const std::optional<int>& value) {
    return value ? fmt::format("{}MB", *value) : std::string(kUnknown);
}

// Matches the strings stored in LogData::type. "Info" and any string not named here stay white.
engine::Color ColorOfKind(std::string_view type) {
    if (type == "Warning") {
        return kYellow;
    }
    if (type == "Error" || type == "Fatal") {
        return kRed;
    }
    return engine::Color::White();
}

// The frame rate changes once a second, and a button is known by its label: the fixed part after
// "###" keeps it the same button, so a click pressed before a change and released after it counts.
std::string FpsLabel(int fps) {
    return fmt::format("FPS:{}###fps", fps);
}

}  // namespace

// The overlay is drawn before the window's own check, so it stays on screen while the window is
// hidden. Both parts must run inside a frame of console drawing calls.
void GMManager::DrawWindows() {
    if (isShowMonitor_ && monitor_) {
        const float screenWidth = engine::Display::Current()
                                      ? static_cast<float>(engine::Display::Current()->PixelWidth())
                                      : 720.0f;
        // The factor is -1 until a real scale has been set, and 1 stands in for it so that the
        // division never flips or blows up the position. For example, 1080 pixels at scale 1.5 are
        // 720 units, which puts the panel's right edge at 716, 4 units from the screen's.
        const float scale = guiScaleFactor_ > 0.0f ? guiScaleFactor_ : 1.0f;
        monitor_->Draw({screenWidth / scale - 4.0f, 4.0f});
    }
    if (!isShowDebugWindow_) {
        return;
    }
    Ui::BeginWindow("DEBUGGER", windowRect_);
    // Both branches return here, even when DrawExpanded leaves early after a collapse, so
    // EndWindow closes each BeginWindow.
    if (expansion_) {
        DrawExpanded();
    } else {
        DrawCollapsed();
    }
    Ui::EndWindow();
}

// Opens on the Instruct tab whichever tab was selected before the collapse. Only the size changes;
// the window's position is left alone.
void GMManager::Expand() {
    expansion_ = true;
    debugType_ = DebugType::Instruct;
    windowRect_.width = 360;
    windowRect_.height = 760;
}

// The width of 100 leaves room for the 80 unit button of DrawCollapsed. The scroll positions,
// filters and selected entry are untouched, so they are still there after the next Expand.
void GMManager::Collapse() {
    expansion_ = false;
    windowRect_.width = 100;
    windowRect_.height = shrinkHeight_;
}

void GMManager::DrawCollapsed() {
    if (Ui::Button(FpsLabel(fps_), {80, kButtonHeight}, fpsColor_)) {
        Expand();
    }
}

void GMManager::DrawExpanded() {
    if (Ui::Button(FpsLabel(fps_), {0, kButtonHeight}, fpsColor_)) {
        Collapse();
        // The rectangle already has its small size, so the tabs are skipped for the rest of this
        // frame.
        return;
    }
    DrawTabButtons();
    // Read after the tab buttons have been drawn, so a tab clicked in this frame shows its content
    // in the same frame.
    switch (debugType_) {
        case DebugType::Instruct:
            DrawInstructTab();
            break;
        case DebugType::Console:
            DrawConsoleTab();
            break;
        case DebugType::System:
            DrawSystemTab();
            break;
        case DebugType::Screen:
            DrawScreenTab();
            break;
        case DebugType::Quality:
            DrawQualityTab();
            break;
        case DebugType::Environment:
            DrawEnvironmentTab();
            break;
    }
}

void GMManager::DrawTabButtons() {
    // Six tabs do not fit one row of the narrow window: two rows of three.
    constexpr int kPerRow = 3;
    const float spacing = 4.0f;
    // Three buttons share the row with two gaps between them: a row of 332 units gives (332 - 8) /
    // 3 = 108 for each.
    const float width = (Ui::RowWidth() - spacing * (kPerRow - 1)) / kPerRow;
    int column = 0;
    for (DebugType type : kDebugTypes) {
        if (column > 0) {
            Ui::SameLine(spacing);
        }
        const engine::Color tint = type == debugType_ ? engine::Color::White() : kGrey;
        if (Ui::Button(DebugTypeName(type), {width, kButtonHeight}, tint)) {
            debugType_ = type;
        }
        // The column runs 0, 1, 2 and back to 0. SameLine is skipped at 0, so the fourth tab
        // starts the second row.
        column = (column + 1) % kPerRow;
    }
    Ui::Gap(4);
}

// The monitor is made on the first press and shown at once. Later presses only flip the flag, and
// the object is kept while hidden, so the frames it holds are not lost by hiding it.
void GMManager::ToggleMonitor() {
    if (!monitor_) {
        monitor_ = std::make_unique<PerformanceMonitor>();
        isShowMonitor_ = true;
        return;
    }
    isShowMonitor_ = !isShowMonitor_;
}

void GMManager::DrawInstructTab() {
    Ui::BeginScrollArea("instruct", 0, scrollInstructView_);
    if (Ui::Button("显示/隐藏 统计Monitor", {0, kButtonHeight})) {
        ToggleMonitor();
    }
    Ui::Gap(5);
    if (Ui::Button("显示/隐藏 左上角Debug信息文字", {0, kButtonHeight})) {
        isShowDebugText_ = !isShowDebugText_;
        // Called after the flip, so that the texts are updated with the new value of the flag.
        UpdateDebugText();
    }
    // Drawn before the scroll area ends, so the managers' sections scroll together with the two
    // buttons above.
    OnDrawInstruct.DrawAll();
    Ui::EndScrollArea(scrollInstructView_);
}

void GMManager::DrawConsoleTab() {
    if (Ui::Button("Clear", {0, kButtonHeight})) {
        // Clearing comes before the counts are copied into the filters and before the list is
        // walked, so this frame already shows zeros and no rows.
        ClearLog();
    }
    struct Filter {
        std::string_view name;
        // A reference to the member itself: a switch flipped below changes the filter in time for
        // the list drawn after it. The count is only a copy for the label.
        bool& on;
        int count;
    };
    Filter filters[] = {{"Info", showInfoLog_, infoLogCount_},
                        {"Warning", showWarningLog_, warningLogCount_},
                        {"Error", showErrorLog_, errorLogCount_},
                        {"Fatal", showFatalLog_, fatalLogCount_}};
    // Two to a row, so that counts of three digits still fit.
    const float half = Ui::RowWidth() / 2.0f;
    int column = 0;
    for (Filter& filter : filters) {
        if (column == 1) {
            Ui::SameLineAt(half);
        }
        // "###": the switch stays the same one while its count changes (see FpsLabel).
        const std::string label = fmt::format("{} [{}]###{}", filter.name, filter.count, filter.name);
        Ui::Toggle(label, filter.on, filter.on ? engine::Color::White() : kGrey);
        column = (column + 1) % 2;
    }

    Ui::BeginScrollArea("log", kLogListHeight, scrollLogView_);
    for (std::size_t i = 0; i < logInformations_.size(); ++i) {
        const LogData& entry = logInformations_[i];
        // A type that is none of the three names tested here follows the Fatal switch, so an
        // unexpected type can still be shown.
        const bool pass = entry.type == "Info"      ? showInfoLog_
                          : entry.type == "Warning" ? showWarningLog_
                          : entry.type == "Error"   ? showErrorLog_
                                                    : showFatalLog_;
        if (!pass) {
            continue;
        }
        // The index at the end keeps two entries with the same time and text apart as separate
        // rows. It counts all entries, not just those shown, so it matches currentLogIndex_ and a
        // filter change does not move the selection.
        const std::string row = fmt::format("[{}] [{}] {}###log{}", entry.type, entry.time, entry.message, i);
        if (Ui::Row(row, static_cast<int>(i) == currentLogIndex_, ColorOfKind(entry.type))) {
            currentLogIndex_ = static_cast<int>(i);
        }
    }
    Ui::EndScrollArea(scrollLogView_);

    Ui::BeginScrollArea("entry", kLogDetailHeight, scrollCurrentLogView_);
    // The index is -1 when nothing is selected, and the upper bound guards against an index past
    // the end of a shortened list. The filters are not asked here, so a selected entry stays
    // readable after its row is hidden.
    if (currentLogIndex_ >= 0 && currentLogIndex_ < static_cast<int>(logInformations_.size())) {
        const LogData& entry = logInformations_[static_cast<std::size_t>(currentLogIndex_)];
        Ui::Text(entry.message + "\r\n\r\n" + entry.stackTrace);
    }
    Ui::EndScrollArea(scrollCurrentLogView_);
}

void GMManager::DrawSystemTab() {
    // The device is queried when this tab is first drawn and the answer is reused; the graphics
    // information is fetched on each draw.
    if (!deviceInfo_) {
        deviceInfo_ = engine::QueryDeviceInfo();
    }
    const engine::DeviceInfo& device = *deviceInfo_;
    const engine::GraphicsInfo& graphics = engine::GraphicsInfo::Current();
    Ui::BeginScrollArea("system", 0, scrollSystemView_);
    Ui::Text("System Information");
    Ui::Gap(4);
    Ui::Text("操作系统：" + Known(device.operatingSystem));
    Ui::Text("语言：" + Known(device.language));
    Ui::Text("系统内存：" + KnownMegabytes(device.systemMemoryMB));
    Ui::Text("处理器：" + Known(device.processorType));
    Ui::Text("处理器数量：" + Known(device.processorCount));
    Ui::Text("显卡：" + Known(graphics.deviceName));
    Ui::Text("显卡类型：" + Known(graphics.api));
    Ui::Text("API版本：" + Known(graphics.apiVersion));
    Ui::Text("显存：" + KnownMegabytes(graphics.memoryMB));
    Ui::Text("显卡标识：" + Known(graphics.deviceId));
    Ui::Text("显卡供应商：" + Known(graphics.vendor));
    Ui::Text("显卡供应商标识码：" + Known(graphics.vendorId));
    Ui::Text("设备模式：" + Known(device.deviceModel));
    Ui::Text("设备名称：" + Known(device.deviceName));
    Ui::Text("设备类型：" + Known(device.deviceType));
    Ui::Text("设备标识：" + Known(device.deviceUniqueIdentifier));
    Ui::EndScrollArea(scrollSystemView_);
}

void GMManager::DrawScreenTab() {
    engine::Display* display = engine::Display::Current();
    // Without a display, the resolution and DPI lines read as unknown instead of dereferencing
    // null.
    const std::optional<float> dpi = display ? display->Dpi() : std::nullopt;
    Ui::Text("Screen Information");
    Ui::Gap(4);
    Ui::Text("DPI：" + (dpi ? fmt::format("{:.0f}", *dpi) : std::string(kUnknown)));
    Ui::Text("分辨率：" + (display ? fmt::format("{} x {}", display->PixelWidth(), display->PixelHeight())
                                   : std::string(kUnknown)));
    Ui::Gap(4);
    // The button is the left operand, so it is drawn even without a display; the click then does
    // nothing.
    if (Ui::Button("全屏", {0, kButtonHeight}) && display) {
        if (!display->SetFullScreen(!display->FullScreen())) {
            engine::Log::Warning("[GMManager] this display cannot go full screen");
        }
    }
}

void GMManager::DrawQualityTab() {
    const auto levels = engine::RenderQuality::Levels();
    const int index = engine::RenderQuality::Index();
    std::string line = fmt::format("图形质量：{}", engine::RenderQuality::Current().name);
    // The lowest level is tested first, so a sole level is marked lowest only. With three levels,
    // index 0 is marked lowest, 2 highest, and 1 gets no mark.
    if (index == 0) {
        line += " [最低]";
    } else if (index + 1 == static_cast<int>(levels.size())) {
        line += " [最高]";
    }
    Ui::Text("Quality Information");
    Ui::Gap(4);
    Ui::Text(line);
    Ui::Gap(4);
    if (Ui::Button("降低一级图形质量", {0, kButtonHeight})) {
        // Both buttons step from the index read at the top of this method, and the line above is
        // already drawn, so the new level's name appears on the next frame.
        engine::RenderQuality::SetIndex(index - 1);
    }
    Ui::Gap(4);
    if (Ui::Button("提升一级图形质量", {0, kButtonHeight})) {
        engine::RenderQuality::SetIndex(index + 1);
    }
}

void GMManager::DrawEnvironmentTab() {
    const engine::AppIdentity app = engine::AppIdentity::Current();
    Ui::Text("Environment Information");
    Ui::Gap(4);
    Ui::Text("项目名称：" + app.productName);
    Ui::Text("项目版本：" + app.version);
    Ui::Text("引擎版本：" + app.engineVersion);
    Ui::Text("公司名称：" + app.companyName);
    Ui::Gap(4);
    if (Ui::Button("退出程序", {0, kButtonHeight})) {
        // Logged before the request, so the log tells why the app ended ahead of anything written
        // while quitting.
        engine::Log::Info("[GMManager] the tester quits the app");
        engine::Runtime::RequestQuit();
    }
}

}  // namespace corvane
