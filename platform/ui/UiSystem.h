#pragma once

#include "platform/input/InputReceiver.h"
#include "platform/ui/UiPainter.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class DrawTarget;
class InputField;
class SceneObject;
class DrawPasses;
class InputRouter;

// The UI draws above the world and takes input before the board does.
inline constexpr int kUiDrawLayer = 1000;
inline constexpr int kUiInputPriority = 100;

// What lies under a point of the window, top first.
struct UiHit {
    // The handler that takes the press (a Button, InputField, ScrollView or Slider), or nullptr
    // when a graphic that catches the pointer lies there with no handler that accepts it.
    Component* handler = nullptr;
    const SceneObject* graphicObject = nullptr;
};

// The UI toolkit's link to the app: draws every canvas in the UI's draw pass, takes presses
// that hit the UI and hands the rest on, keeps the focused input field, and tells the
// automation where `click PAGE/PATH` lands. Started by the first canvas that is enabled.
class UiSystem {
public:
    // Joins the main draw passes, input router and automation hooks (once).
    static void Start();
    // Leaves them again and forgets the draw target's textures (tests, end of run).
    static void Stop();
    static bool Started();

    // Draws every canvas, bottom first, onto `target`.
    static void Draw(DrawTarget& target);
    // The target the UI drew on is about to be destroyed.
    static void ForgetRenderer();
    static UiRenderResources& Resources();

    // The topmost thing in the UI at a window pixel: nothing when the press goes past the UI.
    static std::optional<UiHit> HitTest(glm::vec2 screenPixel);

    // The UI's place in the input chain, for routers other than the main one.
    static InputReceiver& Receiver();

    static InputField* FocusedField();
    static void SetFocusedField(InputField* field);

    // The centre, in window pixels, of the object at `path` below the page `page` (an object of
    // that name with a canvas, active, in the UI), when it is active; "" is the page itself.
    // An object path is tried first; when none matches, the element resolver (if set) may name
    // the object by another address, such as a page's field names.
    static std::optional<glm::vec2> LocateElement(std::string_view page, std::string_view path);
    // The centres, in window pixels, of every interactable button that a click at its centre
    // reaches (nothing covers it), in draw order.
    static void LocateButtons(std::vector<glm::vec2>& centres);

    // Turns an address below a page object into the object it means, or nullptr.
    using ElementResolver = std::function<const SceneObject*(const SceneObject& page, std::string_view path)>;
    static void SetElementResolver(ElementResolver resolver);
};

}  // namespace engine
