#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <deque>

namespace corvane {

// The testers' performance overlay: the last frame's time and the worst of the last second,
// the renderer's draw calls, its textures and their memory, and the heap in use.
class PerformanceMonitor {
public:
    // One finished frame: when it ended (real seconds) and how long it took.
    void RecordFrame(double endedAt, double frameSeconds);
    double LastFrameSeconds() const;
    double WorstFrameSeconds() const;

    // A small panel whose top right corner is at `topRight` (console units).
    void Draw(glm::vec2 topRight) const;
    nlohmann::ordered_json DumpJson() const;

private:
    struct Frame {
        double endedAt;
        double seconds;
    };
    std::deque<Frame> lastSecond_;
};

}  // namespace corvane
