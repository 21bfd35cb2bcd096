/*
 * Looks up the game's text font once and gives the same stored answer to later callers. Whichever
 * of LookUpGameFontInBackground and GameFont comes first starts the search, under one shared
 * once_flag. GameFont then waits on the shared future and logs the outcome a single time before it
 * returns.
 */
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
    std::once_flag logged;
};

void LogGameFont(const FoundFont& found) {
    if (!found.whyNot.empty()) {
        Log::Errorf("[FontLocator] {}", found.whyNot);
    }
    if (found.font) {
        Log::Infof("[FontLocator] text font: {} (face {})", found.font->path.string(), found.font->faceIndex);
    } else {
        Log::Error("[FontLocator] no installed font covers Chinese (install fonts-wqy-microhei)");
    }
}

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
    // Does nothing when the background look-up has already started. Otherwise the deferred task
    // runs inside the first get() below, on the caller's own thread.
    std::call_once(lookup.started,
                   [&] { lookup.result = std::async(std::launch::deferred, FindGameFont).share(); });
    // Logged here, on the caller's thread, once the answer is in.
    std::call_once(lookup.logged, [&] { LogGameFont(lookup.result.get()); });
    // The reference stays valid after the return because the static lookup holds the future's
    // shared state.
    return lookup.result.get().font;
}

}  // namespace engine
