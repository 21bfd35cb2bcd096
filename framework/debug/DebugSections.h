#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The command sections of the debug console's "Instruct" tab: drawing actions that managers
// register at start-up (only when the console is enabled) and that the console runs, in order of
// registration, while it draws that tab. An action makes Dear ImGui calls into the console's
// current window.
class DebugSections {
public:
    using DrawAction = std::function<void()>;
    struct Section {
        std::string name;
        DrawAction draw;
    };

    // Registering a name again replaces that section's action in its place, so a manager
    // started twice (tests) shows once.
    static void Add(std::string_view name, DrawAction draw);
    static bool Contains(std::string_view name);
    static const std::vector<Section>& All();
    static void DrawAll();

    // No sections, as at the start of a run (tests).
    static void Clear();
};

}  // namespace corvane
