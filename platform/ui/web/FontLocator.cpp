#include "platform/ui/FontLocator.h"

namespace engine {

// The page brings its own font, cut down to the characters the game's texts use (built by
// cmake/web/SubsetFont.cmake): the browser gives a page no access to the device's fonts.
std::optional<FontFile> FontLocator::FindForLanguage(std::string_view, std::string*) {
    return FontFile{"Fonts/GameFont.ttf", 0};
}

}  // namespace engine
