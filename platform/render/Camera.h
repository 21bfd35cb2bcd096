#pragma once

#include "platform/core/Component.h"
#include "platform/render/ActiveList.h"
#include "platform/render/Color.h"
#include "platform/render/OrthoView.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <span>

namespace engine {

// An orthographic camera looking along +z from its object's position. Screen points are pixels
// from the bottom-left corner of the screen, y up (OrthoView explains both pixel conventions).
class Camera final : public Component {
public:
    Camera() = default;
    ~Camera() override;

    // Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Whether this camera clears the screen to its background before drawing.
    bool ClearsBackground() const { return clearsBackground_; }
    void SetClearsBackground(bool clears) { clearsBackground_ = clears; }
    // Cameras draw in ascending depth; the main camera is the one the board casts taps through.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    bool IsMain() const { return isMain_; }
    void SetMain(bool isMain) { isMain_ = isMain; }

    OrthoView View() const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const { return View().ScreenToWorld(screenPoint); }
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const { return View().WorldToScreen(worldPoint); }
    Ray ScreenPointToRay(glm::vec2 screenPoint) const { return View().ScreenPointToRay(screenPoint); }

    // Prefab values: {"orthographicSize": 6, "backgroundColor": [0,0,0,1], "clear": true,
    //  "depth": 0, "main": true}.
    void Configure(const nlohmann::ordered_json& values);

    // The enabled camera marked main, else the first enabled camera, else nullptr.
    static Camera* Main();
    static std::span<Camera* const> Active() { return ActiveList<Camera>::All(); }

    // The pixel size of the screen the cameras draw to. The scene renderer sets it from its
    // target every frame; before the first frame it is the app's default window size.
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 pixels);

protected:
    void OnEnabled() override { ActiveList<Camera>::Add(this); }
    void OnDisabled() override { ActiveList<Camera>::Remove(this); }

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::Black();
    bool clearsBackground_ = true;
    int depth_ = 0;
    bool isMain_ = true;
};

}  // namespace engine
