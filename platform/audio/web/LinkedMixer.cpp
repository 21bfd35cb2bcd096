/*
 * Supplies the mixer's functions as addresses fixed at link time, so MixerLibrary::Load returns
 * them without searching for a library by name.
 */
#include "platform/audio/sdl/MixerLibrary.h"

namespace engine {

std::span<const char* const> MixerLibraryNames() {
    return {};
}

std::optional<MixerLibrary> LinkedMixerLibrary() {
    // Nothing checks this table for gaps: a function added to MixerLibrary stays null here until
    // it is assigned too.
    MixerLibrary mixer;
    mixer.OpenAudio = &::Mix_OpenAudio;
    mixer.CloseAudio = &::Mix_CloseAudio;
    mixer.Init = &::Mix_Init;
    mixer.Quit = &::Mix_Quit;
    mixer.QuerySpec = &::Mix_QuerySpec;
    mixer.AllocateChannels = &::Mix_AllocateChannels;
    mixer.LoadWAV_RW = &::Mix_LoadWAV_RW;
    mixer.QuickLoad_RAW = &::Mix_QuickLoad_RAW;
    mixer.FreeChunk = &::Mix_FreeChunk;
    mixer.PlayChannel = &::Mix_PlayChannel;
    mixer.HaltChannel = &::Mix_HaltChannel;
    mixer.Playing = &::Mix_Playing;
    mixer.Volume = &::Mix_Volume;
    mixer.MasterVolume = &::Mix_MasterVolume;
    return mixer;
}

}  // namespace engine
