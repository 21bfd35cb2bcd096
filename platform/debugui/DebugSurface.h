#pragma once

#include "platform/base/AssetSource.h"
#include "platform/debugui/ConsoleUi.h"
#include "platform/debugui/DrawDataRenderer.h"

#include <glm/vec2.hpp>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;

namespace engine {

class DrawTarget;
struct KeyPress;

// A Dear ImGui context that draws onto a draw target and is fed from the engine's input:
// the debug console's drawing surface. Between BeginFrame and Render, ImGui:: calls build
// windows on this surface's context.
//
// Input arrives between frames and is queued; each frame takes the queued events up to and
// including the first change of the mouse button, so a press and its release that come in
// together (a tap of the automation script) are seen by ImGui on two frames, as a click.
class DebugSurface {
public:
    struct Options {
        float fontPixelSize = 18.0f;
        // Chinese labels need the game font's common Chinese glyphs in the atlas.
        bool chineseGlyphs = true;
    };

    DebugSurface();
    explicit DebugSurface(Options options);
    ~DebugSurface();
    DebugSurface(const DebugSurface&) = delete;
    DebugSurface& operator=(const DebugSurface&) = delete;

    // Windows are laid out in console units and drawn `scale` pixels to the unit; the font is
    // rasterised at the drawn size so that text stays sharp. Takes effect with the next frame.
    void SetScale(float scale);
    float Scale() const { return scale_; }

    // Makes this surface's context the current one and starts a frame on it.
    void BeginFrame(double deltaSeconds, glm::ivec2 displayPixels);
    // Ends the frame begun last and draws it; nothing when no frame is open.
    void Render(DrawTarget& target);
    // Ends the open frame without drawing it (a display that draws nothing).
    void EndFrame();
    bool FrameOpen() const { return frameOpen_; }

    // Whether a window drawn in the last rendered frame covers the point (display pixels): the
    // console takes presses there.
    bool Covers(glm::vec2 pixel) const;
    // ImGui holds the keyboard (a text box is focused, or a window wants keys).
    bool WantsKeys() const;
    bool WantsText() const;

    void PointerDown(glm::vec2 pixel);
    void PointerMove(glm::vec2 pixel);
    void PointerUp(glm::vec2 pixel);
    void Wheel(float lines);
    // Presses only arrive from the engine; the key is released on the frame after.
    void Key(const KeyPress& press);
    void Text(std::string_view utf8);

    // The centre (display pixels) of the first button, toggle or row drawn in the last frame whose
    // visible label starts with `labelStart`; nothing when none shows.
    std::optional<glm::vec2> FindItem(std::string_view labelStart) const;
    // Called by the widgets while a frame is built (see ConsoleUi).
    void RememberItem(std::string_view label, glm::vec2 centreUnits);
    // Text about to be drawn: characters the font has but the atlas lacks are added to it from
    // the next frame on (a log message may hold any character).
    void NoteText(std::string_view utf8);
    const ConsoleUi::Rect* PlacedWindow(std::string_view title) const;
    void PlaceWindow(std::string_view title, const ConsoleUi::Rect& rect);

    ImGuiContext* Context() const { return context_.get(); }
    void ForgetRenderer() { drawer_.ForgetRenderer(); }

private:
    struct QueuedInput {
        enum class Kind { Move, Button, Wheel, KeyDown, Text };
        static QueuedInput Of(Kind kind);

        Kind kind = Kind::Move;
        glm::vec2 position{0.0f, 0.0f};
        bool down = false;
        float wheel = 0.0f;
        int key = 0;
        bool ctrl = false;
        bool shift = false;
        bool alt = false;
        std::string text;
    };
    struct ContextRelease {
        void operator()(ImGuiContext* context) const;
    };

    void LoadFonts();
    void ApplyScale();
    void ApplyQueuedInput();
    void RememberCoveredAreas();
    void FrameBuilt();

    // The atlas reads the font from these bytes whenever it is built.
    std::shared_ptr<const AssetBytes> fontBytes_;
    std::unique_ptr<ImGuiContext, ContextRelease> context_;
    DrawDataRenderer drawer_;
    std::deque<QueuedInput> queue_;
    std::vector<int> keysToRelease_;
    struct Area {
        glm::vec2 min;
        glm::vec2 max;
    };
    std::vector<Area> coveredAreas_;
    struct Item {
        std::string label;
        glm::vec2 centre;  // display pixels
    };
    std::vector<Item> itemsBuilding_;
    std::vector<Item> itemsShown_;
    std::map<std::string, ConsoleUi::Rect, std::less<>> placedWindows_;
    // Characters asked for beyond the common Chinese ones, and whether the atlas lacks some.
    std::set<unsigned int> extraGlyphs_;
    bool glyphsWanted_ = false;
    std::vector<unsigned short> glyphRanges_;  // ImGui's characters
    bool frameOpen_ = false;
    Options options_;
    float scale_ = 1.0f;
    float fontScale_ = 1.0f;  // the scale the font atlas was made for
};

}  // namespace engine
