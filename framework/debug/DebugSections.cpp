/*
 * Keeps one process-wide list of named drawing actions. Add and Contains share a linear search by
 * name, and DrawAll walks the list by index because actions may change it while they run.
 */
#include "framework/debug/DebugSections.h"

#include <algorithm>

namespace corvane {
namespace {

std::vector<DebugSections::Section>& Sections() {
    static std::vector<DebugSections::Section> sections;
    return sections;
}

auto FindByName(std::string_view name) {
    auto& sections = Sections();
    return std::find_if(sections.begin(), sections.end(),
                        [name](const DebugSections::Section& section) { return section.name == name; });
}

}  // namespace

void DebugSections::Add(std::string_view name, DrawAction draw) {
    // Replacing in place keeps the section's position, so the drawing order does not change.
    if (auto existing = FindByName(name); existing != Sections().end()) {
        existing->draw = std::move(draw);
        return;
    }
    Sections().push_back({std::string(name), std::move(draw)});
}

bool DebugSections::Contains(std::string_view name) {
    return FindByName(name) != Sections().end();
}

const std::vector<DebugSections::Section>& DebugSections::All() {
    return Sections();
}

void DebugSections::DrawAll() {
    // An action may register another section while drawing; that one is drawn from the next time.
    const std::size_t count = Sections().size();
    for (std::size_t i = 0; i < count; ++i) {
        // The action is copied before it runs, since an Add from inside it may reallocate the list
        // or replace this very function. Empty actions are skipped.
        if (auto draw = Sections()[i].draw) {
            draw();
        }
    }
}

void DebugSections::Clear() {
    Sections().clear();
}

}  // namespace corvane
