#include "platform/ui/FontLocator.h"

#include "platform/base/Log.h"

namespace engine {

const std::optional<FontFile>& FontLocator::GameFont() {
    static const std::optional<FontFile> found = [] {
        auto font = FindForLanguage("zh-cn");
        if (font) {
            Log::Infof("[FontLocator] text font: {} (face {})", font->path.string(), font->faceIndex);
        } else {
            Log::Error("[FontLocator] no installed font covers Chinese (install fonts-wqy-microhei)");
        }
        return font;
    }();
    return found;
}

}  // namespace engine
