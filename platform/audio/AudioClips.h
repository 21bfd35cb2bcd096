#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

// Clips by path, loaded once and kept for the run.
class AudioClips {
public:
    // `path` is a file, or a resource path under the asset roots with or without its extension
    // ("Sounds/Click" finds Sounds/Click.wav or Sounds/Click.ogg). Nothing, with a log line, when
    // there is no such clip or it cannot be decoded.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void Clear();
};

}  // namespace engine
