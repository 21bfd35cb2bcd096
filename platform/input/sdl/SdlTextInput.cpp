/*
 * Drives SDL's text entry and hands the IME's unfinished text to one stored watcher. Start and
 * Stop act only while SDL's video subsystem is up; WatchComposition is independent of them and
 * keeps WatchEditing hooked into SDL while a watcher is set.
 */
#include "platform/input/TextInput.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

std::function<void(std::string_view)>& Watcher() {
    static std::function<void(std::string_view)> watcher;
    return watcher;
}

// SDL reports the IME's text in the making on the main thread, as it pumps the window's events.
int WatchEditing(void* /*unused*/, SDL_Event* event) {
    if (event->type == SDL_TEXTEDITING && Watcher()) {
        Watcher()(event->edit.text);
    }
    // SDL ignores what an event watch returns.
    return 0;
}

}  // namespace

void TextInput::Start(const std::optional<TextEntryArea>& area) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    SDL_StartTextInput();
    if (area) {
        SDL_Rect rect{area->x, area->y, area->width, area->height};
        SDL_SetTextInputRect(&rect);
    }
}

void TextInput::Stop() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StopTextInput();
    }
}

void TextInput::WatchComposition(std::function<void(std::string_view)> watcher) {
    // Taken before the assignment, so that SDL's watch is added or removed only on a change
    // between empty and set. Replacing one watcher by another keeps the single hook.
    const bool watching = static_cast<bool>(Watcher());
    Watcher() = std::move(watcher);
    if (Watcher() && !watching) {
        SDL_AddEventWatch(WatchEditing, nullptr);
    } else if (!Watcher() && watching) {
        SDL_DelEventWatch(WatchEditing, nullptr);
    }
}

}  // namespace engine
