/*
 * Holds named drawing callbacks in the order they were first added. Names stay unique because Add
 * looks for a match before appending, and DrawAll allows callbacks to change the list.
 */
#include "framework/debug/DrawInstructList.h"

#include <algorithm>

namespace corvane {

void DrawInstructList::Add(std::string_view name, DrawAction draw) {
    auto existing =
        std::ranges::find_if(sections_, [name](const Section& section) { return section.name == name; });
    if (existing != sections_.end()) {
        existing->draw = std::move(draw);
        return;
    }
    sections_.push_back({std::string(name), std::move(draw)});
}

bool DrawInstructList::Contains(std::string_view name) const {
    return std::ranges::any_of(sections_, [name](const Section& section) { return section.name == name; });
}

void DrawInstructList::DrawAll() const {
    const std::size_t count = sections_.size();
    // The second test covers a callback that clears the list: with three sections, a clear during
    // the first ends the loop at index 1.
    for (std::size_t i = 0; i < count && i < sections_.size(); ++i) {
        // A copy: the callback may replace its own section while it runs.
        if (const DrawAction draw = sections_[i].draw) {
            draw();
        }
    }
}

}  // namespace corvane
