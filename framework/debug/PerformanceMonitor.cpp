/*
 * Keeps the frames of a sliding one-second window and reports from them the last and the worst
 * frame time. RecordFrame feeds the window and trims it, and the panel and the JSON dump read it
 * through the same two getters, so both show the same times. Render statistics and heap use are
 * not stored but asked for at each draw or dump. Frames must be recorded in the order they ended,
 * because trimming looks only at the front.
 */
#include "framework/debug/PerformanceMonitor.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/DeviceInfo.h"
#include "platform/debugui/ConsoleUi.h"
#include "platform/render/RenderStats.h"

namespace corvane {
namespace {

constexpr double kWindowSeconds = 1.0;

std::string Megabytes(std::size_t bytes) {
    // Counts 1024 * 1024 bytes to a megabyte, so 1572864 bytes print as "1.5 MB".
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

}  // namespace

void PerformanceMonitor::RecordFrame(double endedAt, double frameSeconds) {
    lastSecond_.push_back(Frame{endedAt, frameSeconds});
    // A frame exactly one second old is dropped too: at 10.5 a frame that ended at 9.5 goes and
    // one from 9.75 stays. The frame just added always stays.
    while (!lastSecond_.empty() && lastSecond_.front().endedAt <= endedAt - kWindowSeconds) {
        lastSecond_.pop_front();
    }
}

double PerformanceMonitor::LastFrameSeconds() const {
    return lastSecond_.empty() ? 0.0 : lastSecond_.back().seconds;
}

double PerformanceMonitor::WorstFrameSeconds() const {
    double worst = 0.0;
    for (const Frame& frame : lastSecond_) {
        worst = std::max(worst, frame.seconds);
    }
    return worst;
}

void PerformanceMonitor::Draw(glm::vec2 topRight) const {
    namespace Ui = engine::ConsoleUi;
    const engine::RenderStats stats = engine::RenderStats::Current();
    const std::optional<std::size_t> heap = engine::HeapBytesInUse();
    Ui::BeginPanel("Monitor", topRight);
    Ui::Text(fmt::format("Frame  {:.1f} ms", LastFrameSeconds() * 1000.0));
    Ui::Text(fmt::format("Worst  {:.1f} ms (1 s)", WorstFrameSeconds() * 1000.0));
    Ui::Text(fmt::format("Draw calls  {}", stats.drawCalls));
    Ui::Text(fmt::format("Textures  {} / {}", stats.textures, Megabytes(stats.textureBytes)));
    Ui::Text(heap ? fmt::format("Heap  {}", Megabytes(*heap)) : std::string("Heap  未知"));
    Ui::EndPanel();
}

nlohmann::ordered_json PerformanceMonitor::DumpJson() const {
    const engine::RenderStats stats = engine::RenderStats::Current();
    nlohmann::ordered_json json{{"frameMs", LastFrameSeconds() * 1000.0},
                                {"worstFrameMs", WorstFrameSeconds() * 1000.0},
                                {"drawCalls", stats.drawCalls},
                                {"textures", stats.textures},
                                {"textureBytes", stats.textureBytes}};
    const std::optional<std::size_t> heap = engine::HeapBytesInUse();
    // An unknown heap size is written as JSON null, so the key is present either way.
    json["heapBytes"] = heap ? nlohmann::ordered_json(*heap) : nlohmann::ordered_json();
    return json;
}

}  // namespace corvane
