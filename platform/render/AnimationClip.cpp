/*
 * Builds clips from JSON and samples them at a given time. FromJson sorts keys and events by time,
 * and ClipTrack::Sample relies on that order for its binary search, so tracks filled by other
 * means must be sorted too. AnimationClip::Sample gathers the tracks' values into one pose and
 * leaves channels without keys unset.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Names match exactly, case included. The exception leaves FromJson, so one unknown channel
// rejects the whole clip.
ClipChannel ChannelFromName(const std::string& name) {
    if (name == "position") {
        return ClipChannel::Position;
    }
    if (name == "rotation") {
        return ClipChannel::Rotation;
    }
    if (name == "scale") {
        return ClipChannel::Scale;
    }
    throw std::invalid_argument("unknown clip channel '" + name + "'");
}

// A missing third number becomes 0, so [1, 2] gives (1, 2, 0); fewer than two numbers throw.
glm::vec3 ReadVector(const nlohmann::ordered_json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(),
            json.size() > 2 ? json.at(2).get<float>() : 0.0f};
}

}  // namespace

glm::vec3 ClipTrack::Sample(float time) const {
    if (keys.empty()) {
        return glm::vec3(0.0f);
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The two returns above ensure a key on each side. With keys 0 at time 0 and 10 at time 2,
    // time 0.5 gives t = 0.25 and the value 2.5. Where keys share a time between the ends, the
    // last of them is `before`, which makes the value jump there.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& key) { return t < key.time; });
    const ClipKey& after = *next;
    const ClipKey& before = *(next - 1);
    float span = after.time - before.time;
    float t = span > 0.0f ? (time - before.time) / span : 1.0f;
    return before.value + (after.value - before.value) * t;
}

ClipPose AnimationClip::Sample(float time) const {
    ClipPose pose;
    for (const ClipTrack& track : tracks) {
        // ClipTrack::Sample gives zero for an empty track, and passing that on would move the
        // object to the origin or scale it to nothing. If two tracks drive one channel, the later
        // one wins.
        if (track.keys.empty()) {
            continue;
        }
        glm::vec3 value = track.Sample(time);
        switch (track.channel) {
            case ClipChannel::Position:
                pose.position = value;
                break;
            case ClipChannel::Rotation:
                pose.rotation = value;
                break;
            case ClipChannel::Scale:
                pose.scale = value;
                break;
        }
    }
    return pose;
}

AnimationClip AnimationClip::FromJson(const nlohmann::ordered_json& json) {
    AnimationClip clip;
    clip.name = json.value("name", std::string());
    clip.looping = json.value("looping", false);
    float lastMoment = 0.0f;
    if (auto tracks = json.find("tracks"); tracks != json.end()) {
        for (const auto& trackJson : *tracks) {
            ClipTrack track;
            track.channel = ChannelFromName(trackJson.at("channel").get<std::string>());
            for (const auto& keyJson : trackJson.at("keys")) {
                track.keys.push_back({keyJson.at("time").get<float>(), ReadVector(keyJson.at("value"))});
            }
            // The stable sort keeps keys of equal time in file order, which decides the direction
            // of a jump.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
            if (!track.keys.empty()) {
                lastMoment = std::max(lastMoment, track.keys.back().time);
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    if (auto events = json.find("events"); events != json.end()) {
        for (const auto& eventJson : *events) {
            clip.events.push_back(
                {eventJson.at("time").get<float>(), eventJson.at("callback").get<std::string>()});
            lastMoment = std::max(lastMoment, clip.events.back().time);
        }
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // A last key at 0.2 and an event at 0.3 give a length of 0.3. A given length is taken as it
    // is, even if shorter than that. The fallback starts at 0, so only a given length can be
    // negative.
    clip.length = json.value("length", lastMoment);
    if (clip.length < 0.0f) {
        throw std::invalid_argument("clip '" + clip.name + "' has a negative length");
    }
    return clip;
}

}  // namespace engine
