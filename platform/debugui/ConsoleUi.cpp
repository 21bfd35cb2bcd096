#include "platform/debugui/ConsoleUi.h"

#include <imgui.h>

#include <string>

namespace engine::ConsoleUi {

void Text(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool Button(std::string_view label) {
    // ImGui wants a terminated label; section labels are short, so the copy is cheap.
    const std::string terminated(label);
    return ImGui::Button(terminated.c_str());
}

void Gap(float height) {
    ImGui::Dummy(ImVec2(0.0f, height));
}

}  // namespace engine::ConsoleUi
