#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/DrawPasses.h"

namespace engine {

class DrawTarget;

// Where frames go: a window, an offscreen surface, or nowhere. The run loop clears it, lets the
// draw passes draw on its draw target, and presents it; screenshots read what was drawn since
// the last clear.
class Display {
public:
    virtual ~Display() = default;

    // Nothing for a display that draws nothing.
    virtual DrawTarget* Target() = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;

    virtual void Clear() = 0;
    virtual void Present() = 0;

    // Writes the frame drawn since the last Clear as a PNG file, creating its folder.
    virtual bool SavePng(const std::filesystem::path& file, std::string& error) = 0;

    // Full screen for a window (at the size the screen has now), windowed again when off. False
    // where the display cannot change that (no window).
    virtual bool SetFullScreen(bool /*fullScreen*/) { return false; }
    virtual bool FullScreen() const { return false; }
    // Dots per inch of the screen the display is on; nothing where there is no screen.
    virtual std::optional<float> Dpi() const { return std::nullopt; }

    // Clears, runs the passes, and leaves the frame unpresented.
    void Draw(DrawPasses& passes);

    // The display the game is running on, for code that needs the screen size outside a draw
    // pass (the canvas scaler). Nothing outside a run.
    static Display* Current();
};

// Makes a display the current one for as long as it lives.
class CurrentDisplayScope {
public:
    explicit CurrentDisplayScope(Display& display);
    ~CurrentDisplayScope();
    CurrentDisplayScope(const CurrentDisplayScope&) = delete;
    CurrentDisplayScope& operator=(const CurrentDisplayScope&) = delete;

private:
    Display* previous_;
};

}  // namespace engine
