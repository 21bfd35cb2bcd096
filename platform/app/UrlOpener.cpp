/*
 * Checks an address, records it, and then either logs it or hands it to the browser, depending on
 * a switch. The switch and the record live in one process-wide state, which ResetForTests puts
 * back to its defaults.
 */
#include "platform/app/UrlOpener.h"

#include "platform/base/Log.h"

namespace engine {
namespace {

struct OpenerState {
    bool browserAllowed = false;
    std::vector<std::string> opened;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

bool IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            const char c = url[i];
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("https://") || startsWith("http://");
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Errorf("[UrlOpener] not a web page, not opened: '{}'", url);
        return false;
    }
    OpenerState& state = State();
    state.opened.emplace_back(url);
    if (!state.browserAllowed) {
        Log::Infof("[UrlOpener] would open {}", url);
        return true;
    }
    Log::Infof("[UrlOpener] opening {}", url);
    // A failed launch is only a warning; the address stays recorded and the result is still true.
    if (!detail::LaunchBrowser(state.opened.back())) {
        Log::Warningf("[UrlOpener] the browser did not take {}", url);
    }
    return true;
}

void UrlOpener::SetBrowserAllowed(bool allowed) {
    State().browserAllowed = allowed;
}

bool UrlOpener::BrowserAllowed() {
    return State().browserAllowed;
}

const std::vector<std::string>& UrlOpener::OpenedThisRun() {
    return State().opened;
}

void UrlOpener::ResetForTests() {
    State() = OpenerState{};
}

}  // namespace engine
