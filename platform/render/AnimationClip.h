#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Which part of an object's local transform a track moves.
enum class ClipChannel { Position, Rotation, Scale };

struct ClipKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};  // rotation: Euler angles in degrees
};

// Keys of one channel, sorted by time, interpolated linearly and held before the first and after
// the last key.
struct ClipTrack {
    ClipChannel channel = ClipChannel::Position;
    std::vector<ClipKey> keys;

    glm::vec3 Sample(float time) const;
};

// A named callback the clip calls on its object when playback passes `time`.
struct ClipEvent {
    float time = 0.0f;
    std::string callback;
};

// The local pose a clip gives at one moment; channels without a track stay as they are.
struct ClipPose {
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;
    std::optional<glm::vec3> scale;
};

// Key frames of local position, rotation and scale over time, with events: authored as data.
struct AnimationClip {
    std::string name;
    float length = 0.0f;  // the last key or event when not given
    bool looping = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    ClipPose Sample(float time) const;

    // {"name": "Shake", "length": 0.3, "looping": false,
    //  "tracks": [{"channel": "rotation", "keys": [{"time": 0, "value": [0, 0, 5]}]}],
    //  "events": [{"time": 0.3, "callback": "VibrationEndEvent"}]}
    // Malformed data throws nlohmann::json::exception or std::invalid_argument.
    static AnimationClip FromJson(const nlohmann::ordered_json& json);
};

}  // namespace engine
