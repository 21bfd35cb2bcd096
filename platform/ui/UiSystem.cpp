/*
 * Joins the canvases to drawing and input: one pass paints them bottom first, and a receiver turns
 * pointer, key and text events into calls on components. The static methods and the receiver share
 * one state object, which holds the presses, the focus and the reused lists. A press is hit-tested
 * on the way down and remembered by pointer, so later moves and the release reach the same
 * component, unless a scroll view takes the press over. Hit tests read the painting order
 * backwards, so what is painted last is asked first.
 */
#include "platform/ui/UiSystem.h"

#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/FrameSystems.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputRouter.h"
#include "platform/input/TextInput.h"
#include "platform/render/DrawPasses.h"
#include "platform/render/DrawTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTree.h"

#include <glm/geometric.hpp>

#include <map>

namespace engine {
namespace {

// A press that moves this far (window pixels) stops being a tap: a scroll view above takes it.
constexpr float kDragStartPixels = 12.0f;

PointerHandler* AsHandler(Component* component) {
    return dynamic_cast<PointerHandler*>(component);
}

// Two pointers to the same object: one for identity and the active check, one for the pointer
// calls. Both are null when nothing was found.
struct FoundHandler {
    Component* component = nullptr;
    PointerHandler* handler = nullptr;
};

// Climbs from a graphic towards the root, so a press on a button's label finds the button. It does
// not ask AcceptsPointer: the nearest active handler is returned even if it refuses presses, and
// HitTest decides what follows.
FoundHandler NearestHandler(const SceneObject& from, const SceneObject* stopAt) {
    for (const SceneObject* at = &from; at; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            Component& component = at->ComponentAt(i);
            if (PointerHandler* handler = AsHandler(&component); handler && component.IsActiveAndEnabled()) {
                return {&component, handler};
            }
        }
        // Tested after the components, so a handler on the canvas object itself still counts,
        // while handlers above a separately drawn canvas do not.
        if (at == stopAt) {
            break;
        }
    }
    return {};
}

template <typename Visit>
void ForEachGraphic(const SceneObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
            graphic && graphic->IsActiveAndEnabled()) {
            visit(*graphic);
        }
    }
}

PointerContact ContactFor(const Component& handler, glm::vec2 screen) {
    PointerContact contact;
    contact.screen = screen;
    // A handler outside any enabled root canvas has no branch; the contact then carries only the
    // window position and leaves `canvas` at its default.
    if (const std::optional<UiBranch> branch = UiTree::BranchOf(handler.Object())) {
        contact.canvas = branch->toScreen.ToLayout(screen);
    }
    return contact;
}

class UiReceiver final : public InputReceiver {
public:
    bool OnPointerDown(const PointerEvent& event) override {
        const std::optional<UiHit> hit = UiSystem::HitTest(event.position);
        // Focus is settled before the press is delivered. A press on the focused field keeps it; a
        // press on anything else, or past the UI, clears it.
        if (!hit || (hit->handler != UiSystem::FocusedField())) {
            UiSystem::SetFocusedField(nullptr);
        }
        // False leaves the press to receivers further down the chain, and nothing is remembered
        // for this pointer.
        if (!hit) {
            return false;
        }
        // The handler is null when a bare graphic caught the press. The press is still stored and
        // reported as taken, so nothing behind the graphic receives it.
        Press press{Ref<Component>(hit->handler), event.position};
        if (PointerHandler* handler = AsHandler(hit->handler)) {
            handler->OnPress(ContactFor(*hit->handler, event.position));
        }
        presses_[event.pointer] = std::move(press);
        return true;
    }

    void OnPointerMove(const PointerEvent& event) override {
        auto found = presses_.find(event.pointer);
        if (found == presses_.end() || !found->second.handler) {
            return;
        }
        Press& press = found->second;
        PointerHandler* handler = AsHandler(press.handler.Get());
        // Measured in a straight line from the first touch: a move of (12, 0) is still a tap,
        // while (9, 8), about 12.04 pixels, is a drag. Without an accepting scroll view above, the
        // handler keeps the press however far it moves.
        if (!handler->OwnsDrags() && glm::distance(press.start, event.position) > kDragStartPixels) {
            if (Component* scroll = ScrollAbove(*press.handler)) {
                handler->OnCancel();
                press.handler = Ref<Component>(scroll);
                handler = AsHandler(scroll);
                // The scroll view is pressed at the original touch point, so the drag sent just
                // below covers the whole movement and not only the part past the threshold.
                handler->OnPress(ContactFor(*scroll, press.start));
            }
        }
        handler->OnDrag(ContactFor(*press.handler, event.position));
    }

    void OnPointerUp(const PointerEvent& event) override {
        auto found = presses_.find(event.pointer);
        if (found == presses_.end()) {
            return;
        }
        // Taken out of the map before any callback runs, so a handler that changes the presses
        // during OnRelease can't invalidate the entry in use.
        const Press press = std::move(found->second);
        presses_.erase(found);
        Component* component = press.handler.Get();
        if (!component) {
            return;
        }
        // A fresh hit test tells the handler whether the pointer is still over it. `over` is false
        // if the pointer slid off or something else now lies on top.
        const std::optional<UiHit> hit = UiSystem::HitTest(event.position);
        const bool over = hit && hit->handler == component;
        AsHandler(component)->OnRelease(ContactFor(*component, event.position), over);
    }

    // A key the field does not handle, or one pressed with no field focused, is reported as not
    // taken.
    bool OnKeyPress(const KeyPress& press) override {
        InputField* field = UiSystem::FocusedField();
        return field && field->HandleKey(press);
    }

    bool OnTextInput(std::string_view text) override {
        InputField* field = UiSystem::FocusedField();
        if (!field) {
            return false;
        }
        field->TypeText(text);
        return true;
    }

    // Drops the presses without calling OnCancel or OnRelease on their handlers.
    void Forget() { presses_.clear(); }

private:
    struct Press {
        Ref<Component> handler;
        glm::vec2 start{0.0f, 0.0f};
    };

    // Starts at the parent, so a scroll view nested in another can hand its press to the outer
    // one. Scroll views that refuse the pointer are skipped and the climb goes on.
    static Component* ScrollAbove(const Component& handler) {
        for (const SceneObject* at = handler.Object().Parent(); at; at = at->Parent()) {
            ScrollView* scroll = at->GetComponent<ScrollView>();
            if (scroll && scroll->AcceptsPointer()) {
                return scroll;
            }
        }
        return nullptr;
    }

    std::map<PointerId, Press> presses_;
};

// The input router carries finished text only; the IME's text in the making comes straight from
// the text entry, so the box can show it at the caret.
void ShowComposition(std::string_view composed) {
    if (InputField* field = UiSystem::FocusedField()) {
        field->SetComposition(composed);
    }
}

// Members are destroyed in reverse order, so the registrations go before the receiver and
// resources they lead to. Keep them declared after those two.
struct SystemState {
    UiRenderResources resources;
    UiReceiver receiver;
    InputRegistration input;
    DrawPassRegistration draw;
    Ref<Component> focused;
    bool started = false;
    FrameHook sceneChange;
    std::uint64_t scene = 0;  // Runtime::ScenesArrived() as the UI last saw it
    // Reused so that steady frames and taps do not allocate.
    UiDrawBuffers drawBuffers;
    std::vector<Canvas*> drawOrder;
    std::vector<Canvas*> hitOrder;
    std::vector<const Graphic*> candidates;
};

SystemState& State() {
    static SystemState state;
    return state;
}

}  // namespace

void UiSystem::Start() {
    SystemState& state = State();
    if (state.started) {
        return;
    }
    state.started = true;
    state.input = InputRouter::Main().Add(state.receiver, kUiInputPriority);
    state.draw = DrawPasses::Main().Add(kUiDrawLayer, "ui",
                                        [](const DrawPasses::Target& target) { Draw(target.drawTarget); });
    // A new scene has come: what the last one drew (the splash, a closed scene's pages) goes now,
    // before the new one is drawn, rather than at the end of its first frame, beside its own
    // textures. The few small ones the idle budget keeps stay.
    state.sceneChange = FrameSystems::Add(FramePhase::EndOfFrame, [] {
        // The hook runs at the end of each frame; comparing the counter limits the extra EndFrame
        // to once per change of scene.
        SystemState& current = State();
        if (const std::uint64_t scene = Runtime::ScenesArrived(); scene != current.scene) {
            current.scene = scene;
            current.resources.EndFrame();
        }
    });
    AutomationHooks::Main().SetElementLocator(
        [](std::string_view page, std::string_view path) { return LocateElement(page, path); });
    AutomationHooks::Main().SetButtonLister([](std::vector<glm::vec2>& centres) { LocateButtons(centres); });
    TextInput::WatchComposition(ShowComposition);
}

// Leaves the router, the draw pass and the frame hook first, then clears what they use. The focus
// is dropped directly, so the field gets no LostFocus call.
void UiSystem::Stop() {
    SystemState& state = State();
    state.input.Reset();
    state.draw.Reset();
    state.sceneChange.Reset();
    state.receiver.Forget();
    state.focused.Reset();
    state.resources.Abandon();
    // The automation and composition hooks are single slots, so a Stop without a Start leaves
    // whatever is set there alone.
    if (state.started) {
        AutomationHooks::Main().SetElementLocator({});
        AutomationHooks::Main().SetButtonLister({});
        TextInput::WatchComposition({});
    }
    state.started = false;
}

bool UiSystem::Started() {
    return State().started;
}

UiRenderResources& UiSystem::Resources() {
    return State().resources;
}

// Only the resources are given up; registrations, presses and focus stay as they are.
void UiSystem::ForgetRenderer() {
    State().resources.Abandon();
}

InputReceiver& UiSystem::Receiver() {
    return State().receiver;
}

void UiSystem::Draw(DrawTarget& target) {
    // Must come before the walks, since each root canvas fits itself to this size. Hit tests
    // between frames use it too.
    UiTree::SetScreenSize(glm::vec2(target.PixelSize()));
    SystemState& state = State();
    {
        // The inner block destroys the painter before EndFrame, because it works on the same
        // resources and buffers.
        UiPainter painter(target, state.resources, state.drawBuffers);
        UiTree::DrawOrder(state.drawOrder);
        for (Canvas* canvas : state.drawOrder) {
            UiTree::Walk(*canvas, [&](const SceneObject& object, const UiBranch& branch) {
                ForEachGraphic(object, [&](Graphic& graphic) {
                    // Set again for each graphic, so one under a mask does not leave its clip to
                    // the next, which may have none.
                    painter.SetClip(branch.clip);
                    graphic.Paint(painter, branch);
                });
            });
        }
    }
    state.resources.EndFrame();
}

// Goes through the canvases from the top. Walk only runs forwards, so each canvas first collects
// its graphics under the point in painting order, then tries them from the last. A lower canvas is
// reached only when no candidate above it took or blocked the press.
std::optional<UiHit> UiSystem::HitTest(glm::vec2 screenPixel) {
    SystemState& state = State();
    std::vector<Canvas*>& order = state.hitOrder;
    UiTree::DrawOrder(order);
    for (auto top = order.rbegin(); top != order.rend(); ++top) {
        Canvas* canvas = *top;
        state.candidates.clear();
        UiTree::Walk(*canvas, [&](const SceneObject& object, const UiBranch& branch) {
            // The return skips only this object, but its children inherit the flag and are skipped
            // in their turn.
            if (branch.letsPointerThrough) {
                return;
            }
            if (branch.clip && !branch.clip->Contains(screenPixel)) {
                return;
            }
            // Children are still visited after this return, so one that sticks out of its parent's
            // rectangle can be hit there.
            if (!branch.ScreenRect().Contains(screenPixel)) {
                return;
            }
            ForEachGraphic(object, [&](Graphic& graphic) {
                if (graphic.PointerTarget()) {
                    state.candidates.push_back(&graphic);
                }
            });
        });
        for (auto it = state.candidates.rbegin(); it != state.candidates.rend(); ++it) {
            const Graphic* graphic = *it;
            const FoundHandler found = NearestHandler(graphic->Object(), &canvas->Object());
            // With no handler up to the canvas, the graphic blocks the press: a plain panel keeps
            // it from what lies behind.
            if (!found.component) {
                return UiHit{nullptr, &graphic->Object()};
            }
            if (found.handler->AcceptsPointer()) {
                return UiHit{found.component, &graphic->Object()};
            }
            // A handler that is not interactable now lets the press fall through.
        }
    }
    return std::nullopt;
}

InputField* UiSystem::FocusedField() {
    return dynamic_cast<InputField*>(State().focused.Get());
}

// The new field is stored before the callbacks, so LostFocus already sees it as the focused one.
// The old field is told first, and setting the same field again calls neither.
void UiSystem::SetFocusedField(InputField* field) {
    SystemState& state = State();
    InputField* previous = FocusedField();
    if (previous == field) {
        return;
    }
    state.focused = Ref<Component>(field);
    if (previous) {
        previous->LostFocus();
    }
    if (field) {
        field->GainedFocus();
    }
}

namespace {
// Kept apart from SystemState, so Stop does not clear it.
UiSystem::ElementResolver& Resolver() {
    static UiSystem::ElementResolver resolver;
    return resolver;
}
}  // namespace

void UiSystem::SetElementResolver(ElementResolver resolver) {
    Resolver() = std::move(resolver);
}

// Looks for the page from the top canvas down, taking the canvas object itself before an object
// below it. The centre is not hit-tested, so another element may cover it.
std::optional<glm::vec2> UiSystem::LocateElement(std::string_view page, std::string_view path) {
    const std::vector<Canvas*> order = UiTree::DrawOrder();
    const SceneObject* pageObject = nullptr;
    for (auto top = order.rbegin(); top != order.rend(); ++top) {
        const SceneObject& object = (*top)->Object();
        if (object.Name() == page) {
            pageObject = &object;
        } else if (const SceneObject* child = object.FindChild(page); child && child->ActiveInHierarchy()) {
            pageObject = child;
        }
        if (pageObject) {
            break;
        }
    }
    if (!pageObject) {
        return std::nullopt;
    }
    const SceneObject* element = path.empty() ? pageObject : pageObject->Find(path);
    if (!element && Resolver()) {
        element = Resolver()(*pageObject, path);
    }
    if (!element || !element->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const std::optional<UiBranch> branch = UiTree::BranchOf(*element);
    if (!branch) {
        return std::nullopt;
    }
    return branch->ScreenRect().Center();
}

}  // namespace engine

namespace engine {

// Each button's centre goes through HitTest, so a label on the button does not hide it, while a
// panel or another handler over the centre does.
void UiSystem::LocateButtons(std::vector<glm::vec2>& centres) {
    centres.clear();
    // Iterates over a list of its own, because the HitTest calls inside refill the shared
    // `hitOrder`.
    for (Canvas* canvas : UiTree::DrawOrder()) {
        UiTree::Walk(*canvas, [&](const SceneObject& object, const UiBranch& branch) {
            const Button* button = object.GetComponent<Button>();
            if (!button || !button->IsActiveAndEnabled() || !button->Interactable()) {
                return;
            }
            const glm::vec2 centre = branch.ScreenRect().Center();
            const std::optional<UiHit> hit = HitTest(centre);
            if (hit && hit->handler == button) {
                centres.push_back(centre);
            }
        });
    }
}

}  // namespace engine
