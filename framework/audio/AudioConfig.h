#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace corvane {

// The game's sounds. The asset gives each clip as a resource path ("Audio/click"); an empty path
// or a file that cannot be loaded leaves the clip empty, which the audio manager logs when asked
// to play it.
struct AudioConfig {
    static constexpr std::string_view kTypeName = "AudioConfig";
    using Clip = std::shared_ptr<const engine::AudioClip>;

    std::vector<Clip> MusicAudioClips;
    Clip Bottle;
    // By amount poured: the board picks the entry.
    std::vector<Clip> Pour;
    Clip FillUp;
    Clip Victory;
    Clip Click;
    Clip Open;
    Clip Close;
    Clip Random;
    Clip RandomResult;
    Clip Equip;
    Clip PopUp;
    Clip Withdrawal;
    Clip PourNegeative;

    // One of the music clips, chosen uniformly with the engine's random source; nullptr when
    // there are none.
    Clip GetRandomMusic() const;
};

void from_json(const nlohmann::ordered_json& json, AudioConfig& config);

}  // namespace corvane
