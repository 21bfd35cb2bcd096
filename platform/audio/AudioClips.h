#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

// Clips by path, loaded once and kept for the run.
class AudioClips {
public:
    // `path` is an asset path with or without its extension ("Sounds/Click" finds
    // Sounds/Click.wav or Sounds/Click.ogg), read through the asset source. Nothing, with a log
    // line, when there is no such clip or it cannot be decoded.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void Clear();
};

}  // namespace engine
