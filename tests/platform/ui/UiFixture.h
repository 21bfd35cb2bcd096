#pragma once

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

#include <string>
#include <vector>

namespace uitest {

// Stands for the board's full-screen tap receiver under the UI.
class BoardReceiver : public engine::InputReceiver {
public:
    bool OnPointerDown(const engine::PointerEvent& event) override {
        taps.push_back(event.position);
        return true;
    }
    // Positions in window pixels, not layout units, in the order they arrived.
    std::vector<glm::vec2> taps;
};

// A 540 x 960 window: the 432 x 768 reference layout at 1.25 pixels a unit. Layout y runs up,
// window y down, so layout point (x, y) is pixel (1.25 x, 960 - 1.25 y).
class UiTest : public ::testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 1.25f;

    void SetUp() override {
        // Clears what an earlier test may have left before the window size is set and the
        // receivers are added.
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        engine::UiTree::SetScreenSize({540.0f, 960.0f});
        uiInput = router.Add(engine::UiSystem::Receiver(), engine::kUiInputPriority);
        boardInput = router.Add(board, 0);
    }
    void TearDown() override {
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
    }

    // Layout point (216, 100) becomes pixel (270, 835).
    static glm::vec2 Pixel(glm::vec2 layout) {
        return {layout.x * kPixelsPerUnit, 960.0f - layout.y * kPixelsPerUnit};
    }
    void Tap(glm::vec2 layout) { router.Click(engine::PointerEvent{engine::kMousePointer, Pixel(layout)}); }

    static engine::SceneObject& MakeCanvas(const std::string& name = "RootCanvas") {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::CanvasScaler>();
        return object;
    }
    // A rectangle of `size` centred on `centre` (layout units from the parent's lower left).
    static engine::SceneObject& MakeElement(engine::SceneObject& parent, const std::string& name,
                                            glm::vec2 centre, glm::vec2 size) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
        auto& placement = object.AddComponent<engine::RectPlacement>();
        // Both anchors sit at the parent's lower left and the pivot is in the middle, so the
        // anchored position is the centre itself.
        placement.SetAnchoring(engine::RectAnchoring{{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size});
        return object;
    }
    static engine::SceneObject& MakeFullScreen(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
        // The anchors span the parent from corner to corner and the size of zero adds nothing to
        // that, so the element fills it.
        object.AddComponent<engine::RectPlacement>().SetAnchoring(
            engine::RectAnchoring{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        return object;
    }
    // An image with a button that counts its clicks.
    engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, glm::vec2 centre,
                               glm::vec2 size = {100, 60}) {
        engine::SceneObject& object = MakeElement(parent, name, centre, size);
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        // The handler keeps a pointer to this fixture, so buttons must be gone before it is;
        // TearDown shuts the runtime down first. The name is captured by copy, as the parameter is
        // only a reference.
        button.WhenClicked().Add([this, name] { clicks.push_back(name); });
        return button;
    }

    // Members are destroyed in reverse order, so the registrations declared below go before the
    // board and the router.
    engine::InputRouter router;
    BoardReceiver board;
    engine::InputRegistration uiInput;
    engine::InputRegistration boardInput;
    std::vector<std::string> clicks;
};

}  // namespace uitest
