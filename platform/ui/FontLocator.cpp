#include "platform/ui/FontLocator.h"

#include <future>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"

namespace engine {
namespace {

std::optional<FontFile> FindGameFont() {
    return FontLocator::FindForLanguage("zh-cn");
}

struct GameFontLookup {
    std::once_flag started;
    std::shared_future<std::optional<FontFile>> result;
};

GameFontLookup& Lookup() {
    static GameFontLookup lookup;
    return lookup;
}

}  // namespace

void FontLocator::LookUpGameFontInBackground() {
    GameFontLookup& lookup = Lookup();
    std::call_once(lookup.started, [&] {
        try {
            lookup.result = std::async(std::launch::async, FindGameFont).share();
        } catch (const std::system_error&) {
            // No thread to spare (a browser without threads): the look-up waits for GameFont.
            lookup.result = std::async(std::launch::deferred, FindGameFont).share();
        }
    });
}

const std::optional<FontFile>& FontLocator::GameFont() {
    GameFontLookup& lookup = Lookup();
    std::call_once(lookup.started,
                   [&] { lookup.result = std::async(std::launch::deferred, FindGameFont).share(); });
    // Logged here, on the caller's thread, once the answer is in.
    static const bool logged = [&] {
        const auto& font = lookup.result.get();
        if (font) {
            Log::Infof("[FontLocator] text font: {} (face {})", font->path.string(), font->faceIndex);
        } else {
            Log::Error("[FontLocator] no installed font covers Chinese (install fonts-wqy-microhei)");
        }
        return true;
    }();
    static_cast<void>(logged);
    return lookup.result.get();
}

}  // namespace engine
