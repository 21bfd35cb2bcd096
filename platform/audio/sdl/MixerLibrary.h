#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <span>
#include <string>

namespace engine {

// SDL_mixer's functions, found when a sound card is first opened instead of at program start.
// The mixer brings a dozen libraries of its own (decoders, synthesizers, sound servers) that
// headless runs and tests never use, and loading them was a good part of the start-up time.
// The library's file names differ between systems: each device folder names them
// (linux/MixerLibraryNames.cpp).
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_MasterVolume) MasterVolume = nullptr;

    // Loads the library on the first call and keeps it for the rest of the run. Nothing, with the
    // reason in `whyNot`, when it or one of its functions is missing.
    static const MixerLibrary* Load(std::string* whyNot);
    // After a successful Load.
    static const MixerLibrary& Loaded();
};

// The names the mixer library may have on this system, the likeliest first.
std::span<const char* const> MixerLibraryNames();

// The mixer's functions when it is linked into the program (the web build, where nothing is
// loaded at run time: web/LinkedMixer.cpp); nothing where it is loaded by name.
std::optional<MixerLibrary> LinkedMixerLibrary();

}  // namespace engine
