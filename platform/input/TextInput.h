#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// Where the text box being typed into lies, in window pixels: the IME shows its candidates there.
struct TextEntryArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The system's text entry (keyboard, IME, on-screen keyboard) while a text box has the focus.
// Finished text arrives through the input router; text the IME is still composing comes to the
// composition watcher, so the box can show it at the caret. Does nothing without a window.
namespace TextInput {

void Start(const std::optional<TextEntryArea>& area);
void Stop();

// `watcher` receives every change of the composed text; an empty one stops watching.
void WatchComposition(std::function<void(std::string_view composed)> watcher);

}  // namespace TextInput

}  // namespace engine
