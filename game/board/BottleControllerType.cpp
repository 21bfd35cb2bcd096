// The bottle template's values: {"moveDuration": 0.5, "selectMoveOffset": [0, 0.38, 0], and the
// paths of its parts from the bottle's root: "topLeftPivot", "topRightPivot", "bottomLeftPivot",
// "bottomRightPivot", "water", "bottle" (the glass), "wave", "waveMask", "bubble", "bubbleMask",
// "bottleAnimator", "cap", "capOpenPos", "capClosePos", "shadow"}.
#include "game/board/BottleController.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"

namespace game {
namespace {

using Json = engine::ComponentTypes::Json;

// Looks up a part that must be a component of type T at the path stored under field. A field the
// template leaves out gives an empty Ref rather than an error, which is why users of a part test
// it before use.
template <typename T>
engine::Ref<T> ComponentAt(const Json& values, const char* field, const engine::PrefabContext& context) {
    auto path = values.find(field);
    return path == values.end() ? engine::Ref<T>() : engine::Ref<T>(context.FindComponent<T>(*path));
}

// The same lookup for parts needed as whole objects, such as the pivots and the cap, where no
// particular component is asked for.
engine::Ref<engine::SceneObject> ObjectAt(const Json& values, const char* field,
                                          const engine::PrefabContext& context) {
    auto path = values.find(field);
    return path == values.end() ? engine::Ref<engine::SceneObject>()
                                : engine::Ref<engine::SceneObject>(context.Find(*path));
}

// Applies a template's values to a newly made bottle. A missing moveDuration falls back to the
// bottle's present value, so the default lives in the class alone.
void ReadBottle(BottleController& bottle, const Json& values, const engine::PrefabContext& context) {
    bottle.setMoveDuration(values.value("moveDuration", bottle.moveDuration()));
    // Without this field the setter is not called and the member's initial offset stands. The
    // vector given to JsonToVec3 repeats that initial value, so the two should be changed
    // together.
    if (auto offset = values.find("selectMoveOffset"); offset != values.end()) {
        bottle.SetSelectMoveOffset(engine::JsonToVec3(*offset, {0.0f, 0.38f, 0.0f}));
    }
    // Starts with every Ref empty, so parts the template does not name stay empty in the set
    // handed over at the end.
    BottleController::Parts parts;
    parts.topLeftPivot = ObjectAt(values, "topLeftPivot", context);
    parts.topRightPivot = ObjectAt(values, "topRightPivot", context);
    parts.bottomLeftPivot = ObjectAt(values, "bottomLeftPivot", context);
    parts.bottomRightPivot = ObjectAt(values, "bottomRightPivot", context);
    parts.water = ComponentAt<engine::SpriteRenderer>(values, "water", context);
    parts.bottle = ComponentAt<engine::SpriteRenderer>(values, "bottle", context);
    parts.wave = ComponentAt<engine::SpriteRenderer>(values, "wave", context);
    parts.waveMask = ComponentAt<engine::SpriteMask>(values, "waveMask", context);
    parts.bubble = ObjectAt(values, "bubble", context);
    parts.bubbleMask = ObjectAt(values, "bubbleMask", context);
    parts.bottleAnimator = ComponentAt<engine::Animator>(values, "bottleAnimator", context);
    parts.cap = ObjectAt(values, "cap", context);
    parts.capOpenPos = ObjectAt(values, "capOpenPos", context);
    parts.capClosePos = ObjectAt(values, "capClosePos", context);
    parts.shadow = ObjectAt(values, "shadow", context);
    bottle.SetParts(parts);
}

}  // namespace

// Defined here because ReadBottle is local to this source file. The string is the type name under
// which the reader is registered.
void BottleController::RegisterComponentType() {
    engine::ComponentTypes::Register<BottleController>("BottleController", &ReadBottle);
}

}  // namespace game
