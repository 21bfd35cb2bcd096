#include "platform/ui/FontLocator.h"

#include <future>
#include <mutex>

#include "platform/base/BackgroundWork.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

struct FoundFont {
    std::optional<FontFile> font;
    std::string whyNot;
};

FoundFont FindGameFont() {
    FoundFont found;
    found.font = FontLocator::FindForLanguage("zh-cn", &found.whyNot);
    return found;
}

struct GameFontLookup {
    std::once_flag started;
    std::shared_future<FoundFont> result;
};

GameFontLookup& Lookup() {
    static GameFontLookup lookup;
    return lookup;
}

}  // namespace

void FontLocator::LookUpGameFontInBackground() {
    GameFontLookup& lookup = Lookup();
    std::call_once(lookup.started, [&] { lookup.result = StartBackgroundWork(FindGameFont).share(); });
}

const std::optional<FontFile>& FontLocator::GameFont() {
    GameFontLookup& lookup = Lookup();
    std::call_once(lookup.started,
                   [&] { lookup.result = std::async(std::launch::deferred, FindGameFont).share(); });
    // Logged here, on the caller's thread, once the answer is in.
    static const bool logged = [&] {
        const FoundFont& found = lookup.result.get();
        const auto& font = found.font;
        if (!found.whyNot.empty()) {
            Log::Errorf("[FontLocator] {}", found.whyNot);
        }
        if (font) {
            Log::Infof("[FontLocator] text font: {} (face {})", font->path.string(), font->faceIndex);
        } else {
            Log::Error("[FontLocator] no installed font covers Chinese (install fonts-wqy-microhei)");
        }
        return true;
    }();
    static_cast<void>(logged);
    return lookup.result.get().font;
}

}  // namespace engine
