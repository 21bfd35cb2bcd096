#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The command sections of the debug console's "Instruct" tab: drawing callbacks that managers
// add at start-up (only when the console is enabled) and that the console runs, in the order
// they were added, while it draws that tab. A callback draws with engine::ConsoleUi.
class DrawInstructList {
public:
    using DrawAction = std::function<void()>;
    struct Section {
        std::string name;
        DrawAction draw;
    };

    // Adding a name again replaces that section's callback in its place, so a manager started
    // twice (tests) shows once.
    void Add(std::string_view name, DrawAction draw);
    bool Contains(std::string_view name) const;
    const std::vector<Section>& All() const { return sections_; }
    bool Empty() const { return sections_.empty(); }
    // A callback may add another section while drawing; that one is drawn from the next time.
    void DrawAll() const;

    // No sections, as at the start of a run (tests).
    void Clear() { sections_.clear(); }

private:
    std::vector<Section> sections_;
};

}  // namespace corvane
