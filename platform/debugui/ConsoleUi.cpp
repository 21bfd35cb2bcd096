/*
 * Draws the console's widgets through Dear ImGui, converting the caller's string views, colours
 * and vectors on the way. The surface found through the ImGui context keeps what outlasts a call:
 * text whose glyphs are needed, window rects and the clickable point of each labelled item.
 * Without a surface the widgets still draw and this bookkeeping is skipped. Begin and End calls
 * must be paired, and the panel's pair also switches off wrapping in Text.
 */
#include "platform/debugui/ConsoleUi.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "platform/debugui/DebugSurface.h"

namespace engine::ConsoleUi {
namespace {

ImVec4 ToImGui(Color color) {
    return ImVec4(color.r, color.g, color.b, color.a);
}

// Multiplies a style colour by the tint, so the normal, hovered and pressed shades stay distinct
// under one tint.
ImVec4 Tinted(ImGuiCol which, Color tint) {
    const ImVec4 base = ImGui::GetStyleColorVec4(which);
    return ImVec4(base.x * tint.r, base.y * tint.g, base.z * tint.b, base.w * tint.a);
}

// The surface building this frame; the surface makes itself the context's user data.
DebugSurface* Surface() {
    // Null when no surface has been set, so callers test the result.
    return static_cast<DebugSurface*>(ImGui::GetIO().UserData);
}

// Must directly follow the widget it records, because ImGui's item queries describe the last item
// submitted.
void RememberItem(std::string_view label) {
    DebugSurface* surface = Surface();
    if (!surface || !ImGui::IsItemVisible()) {
        return;
    }
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // Clipped by the window or a scroll area, only the part that shows can be clicked.
    const ImVec2 clipMin = ImGui::GetWindowDrawList()->GetClipRectMin();
    const ImVec2 clipMax = ImGui::GetWindowDrawList()->GetClipRectMax();
    // An item from y 90 to 110 in an area that ends at 100 keeps 90 to 100, so its remembered
    // point lies at y 95.
    const glm::vec2 low{std::max(min.x, clipMin.x), std::max(min.y, clipMin.y)};
    const glm::vec2 high{std::min(max.x, clipMax.x), std::min(max.y, clipMax.y)};
    if (high.x <= low.x || high.y <= low.y) {
        return;
    }
    const std::size_t hidden = label.find("##");
    // "Save##2" is remembered as "Save"; without "##" the find gives npos and the whole label is
    // kept.
    surface->RememberItem(label.substr(0, hidden), (low + high) * 0.5f);
}

// A panel sizes itself to its text, so its text must not wrap at its edge.
bool panelOpen = false;

// Glyphs the font atlas lacks are asked for, so that the next frames show them.
void NoteText(std::string_view text) {
    if (DebugSurface* surface = Surface()) {
        surface->NoteText(text);
    }
}

// Holds a NUL-terminated copy for ImGui calls that take C strings, since a string_view need not
// end in NUL. It must stay alive for as long as the pointer from c_str() is used.
class Terminated {
public:
    explicit Terminated(std::string_view text) : text_(text) {}
    const char* c_str() const { return text_.c_str(); }

private:
    std::string text_;
};

}  // namespace

void BeginWindow(std::string_view title, Rect& rect) {
    NoteText(title);
    DebugSurface* surface = Surface();
    const Terminated name(title);
    const Rect* placed = surface ? surface->PlacedWindow(title) : nullptr;
    // The position is forced only when the caller's rect differs from the one last placed, or none
    // was. Forcing it every frame would undo the user's drag.
    if (!placed || *placed != rect) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    }
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    // The title bar is the drag handle: its height is the font's plus the padding above and below.
    const float padding = std::max(0.0f, (kDragHandleHeight - ImGui::GetFontSize()) / 2.0f);
    // With a font 15 units high the padding is (20 - 15) / 2 = 2.5 on each side, which makes the
    // bar 20 high. A font taller than the handle gets no padding.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, padding));
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // Begin has already laid out the title bar, so the widgets inside go back to the normal
    // padding.
    ImGui::PopStyleVar();
    const ImVec2 position = ImGui::GetWindowPos();
    // Takes over the position ImGui settled on, drag included, and stores the same rect, so the
    // next frame's comparison finds no change unless the caller makes one.
    rect.x = position.x;
    rect.y = position.y;
    if (surface) {
        surface->PlaceWindow(title, rect);
    }
}

void EndWindow() {
    // ImGui needs End after every Begin, even for a window that is clipped or collapsed, so the
    // result of Begin is not consulted.
    ImGui::End();
}

void BeginPanel(std::string_view id, glm::vec2 topRight) {
    const Terminated name(id);
    // The pivot (1, 0) puts the panel's right top corner on the point, so growing text extends it
    // to the left and down.
    ImGui::SetNextWindowPos(ImVec2(topRight.x, topRight.y), ImGuiCond_Always, ImVec2(1.0f, 0.0f));
    ImGui::SetNextWindowBgAlpha(0.7f);
    panelOpen = true;
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    // Over the console's window too, without taking its focus (which would drop a press on it).
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

void EndPanel() {
    // Text wraps again from here on; panels cannot be nested, as one flag serves them all.
    panelOpen = false;
    ImGui::End();
}

float RowWidth() {
    return ImGui::GetContentRegionAvail().x;
}

void SameLine(float spacing) {
    // Offset 0 continues right after the previous item, and a negative spacing means the style's
    // own.
    ImGui::SameLine(0.0f, spacing);
}

void SameLineAt(float fromLeft) {
    // ImGui measures this offset from the window's edge, so the padding is added: with padding 8,
    // 100 units into the content is 108.
    ImGui::SameLine(ImGui::GetStyle().WindowPadding.x + fromLeft);
}

// Both ends of the text are passed to ImGui, so it needs no terminator, and a "%" in it is printed
// as it is.
void Text(std::string_view text) {
    NoteText(text);
    if (panelOpen) {
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        return;
    }
    // Long values (a GPU's name, a log message) wrap at the window's edge instead of leaving it.
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

void Text(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
    Text(text);
    ImGui::PopStyleColor();
}

bool Button(std::string_view label) {
    return Button(label, {0.0f, 0.0f});
}

bool Button(std::string_view label, glm::vec2 size, Color tint) {
    NoteText(label);
    const Terminated terminated(label);
    // ImGui would fit a zero width to the label, so the row's remaining width is put in its place.
    const float width = size.x > 0.0f ? size.x : RowWidth();
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGuiCol_Text, tint));
    ImGui::PushStyleColor(ImGuiCol_Button, Tinted(ImGuiCol_Button, tint));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Tinted(ImGuiCol_ButtonHovered, tint));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Tinted(ImGuiCol_ButtonActive, tint));
    const bool clicked = ImGui::Button(terminated.c_str(), ImVec2(width, size.y));
    ImGui::PopStyleColor(4);
    RememberItem(label);
    return clicked;
}

bool Toggle(std::string_view label, bool& on, Color tint) {
    NoteText(label);
    const Terminated terminated(label);
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGuiCol_Text, tint));
    ImGui::PushStyleColor(ImGuiCol_CheckMark, Tinted(ImGuiCol_CheckMark, tint));
    // Checkbox changes `on` itself; the result only tells that it did.
    const bool flipped = ImGui::Checkbox(terminated.c_str(), &on);
    ImGui::PopStyleColor(2);
    RememberItem(label);
    return flipped;
}

bool Row(std::string_view label, bool selected, Color textColor) {
    NoteText(label);
    const Terminated terminated(label);
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
    // `selected` only highlights the row; the caller must update its selection on a click.
    const bool clicked = ImGui::Selectable(terminated.c_str(), selected);
    ImGui::PopStyleColor();
    RememberItem(label);
    return clicked;
}

void Gap(float height) {
    // The style's item spacing still comes on top of this height.
    ImGui::Dummy(ImVec2(0.0f, height));
}

void BeginScrollArea(std::string_view id, float height, glm::vec2& scroll) {
    const Terminated name(id);
    ImGui::BeginChild(name.c_str(), ImVec2(0.0f, height), true, ImGuiWindowFlags_HorizontalScrollbar);
    // Overwrites whatever was passed in, so the caller has the current offset while it builds the
    // contents.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void EndScrollArea(glm::vec2& scroll) {
    // Read before EndChild, because the scroll queries refer to the window being built and would
    // then describe the parent.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

}  // namespace engine::ConsoleUi
