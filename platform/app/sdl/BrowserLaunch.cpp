#include <SDL.h>

#include "platform/app/UrlOpener.h"

namespace engine::detail {

// SDL hands the address to the desktop's or the phone's own opener (an intent on Android).
bool LaunchBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine::detail
