#pragma once

#include <SDL_render.h>

#include <filesystem>
#include <string>

#include "platform/app/DrawPasses.h"

namespace engine {

// Where frames go: a window, an offscreen surface, or nowhere. The run loop clears it, lets the
// draw passes draw, and presents it; screenshots read what was drawn since the last clear.
class Display {
public:
    virtual ~Display() = default;

    // Nothing for a display that draws nothing.
    virtual SDL_Renderer* Renderer() = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;

    virtual void Clear() = 0;
    virtual void Present() = 0;

    // Writes the frame drawn since the last Clear as a PNG file, creating its folder.
    virtual bool SavePng(const std::filesystem::path& file, std::string& error) = 0;

    // Clears, runs the passes, and leaves the frame unpresented.
    void Draw(DrawPasses& passes);

    // The display the game is running on, for code that needs the renderer or the screen size
    // outside a draw pass (texture loading, the canvas scaler). Nothing outside a run.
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

// Saves what `renderer` has drawn so far (before presenting it) as a PNG.
bool SaveRendererPng(SDL_Renderer& renderer, const std::filesystem::path& file, std::string& error);

}  // namespace engine
