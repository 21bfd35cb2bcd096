#pragma once

#include <SDL.h>

struct ImDrawData;
struct ImFontAtlas;

namespace engine {

// Draws Dear ImGui's triangle lists onto an SDL renderer with SDL_RenderGeometry, the font
// atlas being an SDL texture of that renderer. One instance per ImGui context.
//
// The font texture is left to its renderer rather than destroyed (SDL frees a renderer's textures
// with it): the console lives for the whole run and may outlast the window's renderer.
class DrawDataRenderer {
public:
    // Draws `drawData` (made by ImGui::Render) and leaves the renderer's clip rectangle as it was.
    void Draw(SDL_Renderer& renderer, ImFontAtlas& fonts, const ImDrawData& drawData);

    // A renderer is about to be destroyed (or was replaced): its font texture is left to it.
    void ForgetRenderer();

private:
    SDL_Texture* FontTexture(SDL_Renderer& renderer, ImFontAtlas& fonts);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;  // owned by renderer_
    // What the atlas named before the last renderer change: lists built then still refer to it.
    void* formerFontTexture_ = nullptr;
};

}  // namespace engine
