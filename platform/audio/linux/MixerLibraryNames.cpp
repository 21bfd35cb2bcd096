#include "platform/audio/sdl/MixerLibrary.h"

namespace engine {

std::span<const char* const> MixerLibraryNames() {
    // The versioned name is what the runtime package installs; the others come with the
    // development package.
    static constexpr const char* kNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.so",
                                             "libSDL2_mixer.so"};
    return kNames;
}

std::optional<MixerLibrary> LinkedMixerLibrary() {
    return std::nullopt;
}

}  // namespace engine
