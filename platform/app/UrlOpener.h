#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shows web pages (the user agreement, the privacy policy) in the device's browser, through the
// platform's own opener and never through a shell. The browser is held back until the run shows
// a window: headless runs and tests only log the address. Either way every address asked for is
// kept for the run, so a tester can see what would have opened.
class UrlOpener {
public:
    // Only http and https addresses are pages; anything else is refused with an error line, is
    // not recorded and gives false. Otherwise true, whether or not the browser was allowed.
    static bool Open(std::string_view url);

    // Set by the windowed run once its window is up.
    static void SetBrowserAllowed(bool allowed);
    static bool BrowserAllowed();

    // Every address Open accepted this run, oldest first.
    static const std::vector<std::string>& OpenedThisRun();

    // Browser held back, nothing recorded (tests).
    static void ResetForTests();
};

namespace detail {
// The device's own way to hand an address to the browser; false when it could not.
bool LaunchBrowser(const std::string& url);
}  // namespace detail

}  // namespace engine
