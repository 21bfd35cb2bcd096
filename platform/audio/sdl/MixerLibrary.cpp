/*
 * Fills a table of SDL_mixer function pointers once and hands it out. Load takes the linked-in
 * functions if the program has them; otherwise it opens the first library name that loads and
 * looks up each function in it. The result sits in one static slot that Loaded reads without a
 * check, so Load must have succeeded first.
 */
#include "platform/audio/sdl/MixerLibrary.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string* whyNot) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function && whyNot) {
        *whyNot = std::string("SDL_mixer has no ") + name;
    }
    return function != nullptr;
}

std::optional<MixerLibrary> Resolve(void* library, std::string* whyNot) {
    MixerLibrary mixer;
    // The chain stops at the first missing function, so `whyNot` names that one, and a partly
    // filled table is never handed out.
    const bool complete = Find(library, "Mix_OpenAudio", mixer.OpenAudio, whyNot) &&
                          Find(library, "Mix_CloseAudio", mixer.CloseAudio, whyNot) &&
                          Find(library, "Mix_Init", mixer.Init, whyNot) &&
                          Find(library, "Mix_Quit", mixer.Quit, whyNot) &&
                          Find(library, "Mix_QuerySpec", mixer.QuerySpec, whyNot) &&
                          Find(library, "Mix_AllocateChannels", mixer.AllocateChannels, whyNot) &&
                          Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW, whyNot) &&
                          Find(library, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW, whyNot) &&
                          Find(library, "Mix_FreeChunk", mixer.FreeChunk, whyNot) &&
                          Find(library, "Mix_PlayChannel", mixer.PlayChannel, whyNot) &&
                          Find(library, "Mix_HaltChannel", mixer.HaltChannel, whyNot) &&
                          Find(library, "Mix_Playing", mixer.Playing, whyNot) &&
                          Find(library, "Mix_Volume", mixer.Volume, whyNot) &&
                          Find(library, "Mix_MasterVolume", mixer.MasterVolume, whyNot);
    if (!complete) {
        return std::nullopt;
    }
    return mixer;
}

std::optional<MixerLibrary>& Current() {
    static std::optional<MixerLibrary> current;
    return current;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string* whyNot) {
    std::optional<MixerLibrary>& current = Current();
    if (current) {
        return &*current;
    }
    // The assignment leaves the slot empty when nothing is linked in, and the search by name goes
    // on.
    if ((current = LinkedMixerLibrary())) {
        return &*current;
    }
    for (const char* name : MixerLibraryNames()) {
        // Never unloaded: the mixer's decoders and sound-server clients register exit handlers
        // and threads that must find their code until the process ends.
        void* library = SDL_LoadObject(name);
        if (!library) {
            continue;
        }
        current = Resolve(library, whyNot);
        if (!current) {
            // Can be unloaded because none of its mixer functions has been called yet. The
            // remaining names are not tried, and with the slot still empty a later Load starts
            // over.
            SDL_UnloadObject(library);
            return nullptr;
        }
        return &*current;
    }
    // SDL_GetError tells of the last name tried.
    if (whyNot) {
        *whyNot = std::string("cannot load SDL_mixer: ") + SDL_GetError();
    }
    return nullptr;
}

const MixerLibrary& MixerLibrary::Loaded() {
    return *Current();
}

}  // namespace engine
