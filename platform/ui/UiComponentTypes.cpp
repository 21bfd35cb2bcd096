/*
 * Fills UI components from the JSON values of prefab templates. RegisterUiComponentTypes ties each
 * type name to a reader, and the reader passes values to the component's setters. The component's
 * current value is the usual fallback, so a key left out keeps what the component already had.
 * Small helpers turn arrays, colours and object paths into the types the setters take, and the
 * readers of graphics share ReadGraphic for the common keys. Several readers depend on order:
 * presets come before the keys that refine them, and limits before the values they apply to.
 */
#include "platform/ui/UiComponentTypes.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteBorders.h"
#include "platform/ui/TextLabel.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Takes the pair whole or not at all: [100] gives the fallback, while [1, 2, 3] gives (1, 2) and
// ignores the rest. The elements must be numbers, as get<float> throws on other types.
glm::vec2 Vec2Of(const Json& values, const char* key, glm::vec2 fallback) {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_array() || found->size() < 2) {
        return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

Color ColorOf(const Json& values, const char* key, Color fallback) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    // JsonToColor works in glm::vec4, so the fallback is converted on the way in and the result on
    // the way out.
    const glm::vec4 read = JsonToColor(*found, glm::vec4(fallback.r, fallback.g, fallback.b, fallback.a));
    return Color{read.r, read.g, read.b, read.a};
}

// Finds the object a path names and takes its component of type T. The result is null when the key
// is missing or the path finds no object, so callers test for the key first: a missing key then
// keeps the present reference, while a path that finds nothing clears it.
template <typename T>
Ref<T> ComponentAt(const Json& values, const char* key, const PrefabContext& context) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return nullptr;
    }
    SceneObject* object = context.Find(*found);
    return object ? Ref<T>(object->GetComponent<T>()) : Ref<T>();
}

// The type of the fallback decides what value() converts to, and a value that cannot be converted
// throws instead of falling back.
void ReadGraphic(Graphic& graphic, const Json& values) {
    graphic.SetTint(ColorOf(values, "tint", graphic.Tint()));
    graphic.SetPointerTarget(values.value("pointerTarget", graphic.PointerTarget()));
}

void ReadCanvas(Canvas& canvas, const Json& values, const PrefabContext&) {
    canvas.SetSortingOrder(values.value("sortingOrder", canvas.SortingOrder()));
    canvas.SetOverrideSorting(values.value("overrideSorting", canvas.OverrideSorting()));
    canvas.SetSortingLayerId(values.value("sortingLayerId", canvas.SortingLayerId()));
    // The fallback is read after the id was set, so with only an id given this passes back the
    // name the canvas reports for its new state.
    canvas.SetSortingLayerName(values.value("sortingLayerName", canvas.SortingLayerName()));
}

void ReadScaler(CanvasScaler& scaler, const Json& values, const PrefabContext& context) {
    scaler.SetReferenceSize(Vec2Of(values, "referenceSize", scaler.ReferenceSize()));
    if (values.contains("scaleMode")) {
        const std::string name = values.value("scaleMode", std::string());
        // An unknown name is logged with the prefab's origin and leaves the mode as it was;
        // reading goes on.
        if (auto mode = CanvasScaleModeFromName(name)) {
            scaler.SetMode(*mode);
        } else {
            Log::Warningf("[CanvasScaler] {}: unknown scaleMode '{}'", context.Origin(), name);
        }
    }
}

void ReadPlacement(RectPlacement& placement, const Json& values, const PrefabContext&) {
    // Changes are gathered in a copy and handed over once, so the placement never sees half-read
    // anchors.
    RectAnchoring anchoring = placement.Anchoring();
    // The preset leaves pivot and anchored position alone. Any other string here has no effect.
    if (values.value("anchors", std::string()) == "stretch") {
        anchoring.anchorMin = {0.0f, 0.0f};
        anchoring.anchorMax = {1.0f, 1.0f};
        anchoring.size = {0.0f, 0.0f};
    }
    // Single keys are read after the preset and win over it: "stretch" with "size": [0, 40] ends
    // with anchors (0, 0) to (1, 1) and size (0, 40).
    anchoring.anchorMin = Vec2Of(values, "anchorMin", anchoring.anchorMin);
    anchoring.anchorMax = Vec2Of(values, "anchorMax", anchoring.anchorMax);
    anchoring.pivot = Vec2Of(values, "pivot", anchoring.pivot);
    anchoring.anchoredPosition = Vec2Of(values, "anchoredPosition", anchoring.anchoredPosition);
    anchoring.size = Vec2Of(values, "size", anchoring.size);
    placement.SetAnchoring(anchoring);
}

void ReadImage(Image& image, const Json& values, const PrefabContext& context) {
    ReadGraphic(image, values);
    if (values.contains("sprite")) {
        const std::string path = values.value("sprite", std::string());
        // A sprite that cannot be set is only logged, and the remaining values are still applied.
        if (!image.SetSpritePath(path)) {
            Log::Warningf("[Image] {}: no sprite '{}'", context.Origin(), path);
        }
    }
    if (values.contains("drawMode")) {
        const std::string name = values.value("drawMode", std::string());
        if (auto mode = ImageDrawModeFromName(name)) {
            image.SetDrawMode(*mode);
        } else {
            Log::Warningf("[Image] {}: unknown drawMode '{}'", context.Origin(), name);
        }
    }
    // The border is applied after the sprite, and one that cannot be read leaves the image's
    // borders as they are.
    if (auto border = values.find("border"); border != values.end()) {
        if (auto borders = SliceBordersFromJson(*border)) {
            image.SetBorders(*borders);
        }
    }
    image.SetSpritePixelScale(values.value("spritePixelScale", image.SpritePixelScale()));
    image.SetPreserveAspect(values.value("preserveAspect", image.PreserveAspect()));
}

// All four numbers are needed: [4, 8] gives the whole fallback, not a mix of the two.
TextPadding PaddingOf(const Json& values, TextPadding fallback) {
    const auto found = values.find("padding");
    if (found == values.end() || !found->is_array() || found->size() < 4) {
        return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
            (*found)[3].get<float>()};
}

// The texts for a term's places; a number may be written as a number ("termArgs": [10]).
std::vector<std::string> TermArgsOf(const Json& values) {
    std::vector<std::string> args;
    const auto found = values.find("termArgs");
    if (found == values.end() || !found->is_array()) {
        return args;
    }
    for (const Json& arg : *found) {
        // dump() writes JSON, so 10 becomes "10" and true becomes "true". Strings are taken
        // directly because dump() would keep their quotes.
        args.push_back(arg.is_string() ? arg.get<std::string>() : arg.dump());
    }
    return args;
}

void ReadText(TextLabel& label, const Json& values, const PrefabContext& context) {
    ReadGraphic(label, values);
    // A term wins over a literal: with both present "text" is ignored, and "termArgs" counts only
    // beside a term.
    if (values.contains("term")) {
        label.SetTerm(values.value("term", std::string()), TermArgsOf(values));
    } else {
        label.SetText(values.value("text", label.Text()));
    }
    label.SetPadding(PaddingOf(values, label.Padding()));
    label.SetFontSize(values.value("fontSize", label.FontSize()));
    label.SetPersonal(values.value("personal", label.Personal()));
    label.SetMinFontSize(values.value("minFontSize", label.MinFontSize()));
    label.SetBestFit(values.value("bestFit", label.BestFit()));
    label.SetWrap(values.value("wrap", label.Wrap()));
    if (values.contains("alignment")) {
        const std::string name = values.value("alignment", std::string());
        if (auto alignment = TextAlignmentFromName(name)) {
            label.SetAlignment(*alignment);
        } else {
            Log::Warningf("[TextLabel] {}: unknown alignment '{}'", context.Origin(), name);
        }
    }
}

void ReadButton(Button& button, const Json& values, const PrefabContext& context) {
    button.SetInteractable(values.value("interactable", button.Interactable()));
    // Without the key the button keeps its graphic, since ComponentAt would return null and clear
    // it.
    if (values.contains("targetGraphic")) {
        button.SetTargetGraphic(ComponentAt<Graphic>(values, "targetGraphic", context));
    }
    // The three tints are set in one call, so each one the template leaves out is passed back
    // unchanged.
    button.SetTints(ColorOf(values, "normalTint", button.NormalTint()),
                    ColorOf(values, "pressedTint", button.PressedTint()),
                    ColorOf(values, "disabledTint", button.DisabledTint()));
}

void ReadInputField(InputField& field, const Json& values, const PrefabContext& context) {
    ReadGraphic(field, values);
    field.SetInteractable(values.value("interactable", field.Interactable()));
    field.SetCharacterLimit(values.value("characterLimit", field.CharacterLimit()));
    if (values.contains("textLabel")) {
        field.SetTextLabel(ComponentAt<TextLabel>(values, "textLabel", context));
    }
    // The placeholder is a whole object, not a component, so its path goes straight to Find.
    if (auto placeholder = values.find("placeholder"); placeholder != values.end()) {
        field.SetPlaceholder(Ref<SceneObject>(context.Find(*placeholder)));
    }
    // The text is set last, once the character limit and the label are in place.
    field.SetText(values.value("text", field.Text()));
}

void ReadScrollView(ScrollView& scroll, const Json& values, const PrefabContext& context) {
    scroll.SetVertical(values.value("vertical", scroll.Vertical()));
    scroll.SetHorizontal(values.value("horizontal", scroll.Horizontal()));
    if (values.contains("content")) {
        scroll.SetContent(ComponentAt<RectPlacement>(values, "content", context));
    }
    // Positions follow the content and the scroll directions, so they are set on a view that
    // already has both.
    scroll.SetVerticalPosition(values.value("verticalPosition", scroll.VerticalPosition()));
    scroll.SetHorizontalPosition(values.value("horizontalPosition", scroll.HorizontalPosition()));
}

void ReadSlider(Slider& slider, const Json& values, const PrefabContext& context) {
    slider.SetInteractable(values.value("interactable", slider.Interactable()));
    slider.SetWholeNumbers(values.value("wholeNumbers", slider.WholeNumbers()));
    // Both ends go in together, so a template giving only "maxValue" keeps the current minimum.
    slider.SetRange(values.value("minValue", slider.MinValue()), values.value("maxValue", slider.MaxValue()));
    if (values.contains("fill")) {
        slider.SetFill(ComponentAt<RectPlacement>(values, "fill", context));
    }
    if (values.contains("handle")) {
        slider.SetHandle(ComponentAt<RectPlacement>(values, "handle", context));
    }
    // The value comes after the range, the whole-number setting and both parts. Its fallback is
    // read here too, so a template without "value" passes back what the slider holds after those
    // changes.
    slider.SetValueWithoutNotify(values.value("value", slider.Value()));
}

// The three settings are independent, so their order does not follow from anything read here.
void ReadGroup(GroupOpacity& group, const Json& values, const PrefabContext&) {
    group.SetOpacity(values.value("opacity", group.Opacity()));
    group.SetInteractable(values.value("interactable", group.Interactable()));
    group.SetBlocksPointer(values.value("blocksPointer", group.BlocksPointer()));
}

}  // namespace

// The strings are the names templates use, so changing one breaks the templates that contain it.
void RegisterUiComponentTypes() {
    ComponentTypes::Register<Canvas>("Canvas", ReadCanvas);
    ComponentTypes::Register<CanvasScaler>("CanvasScaler", ReadScaler);
    ComponentTypes::Register<RectPlacement>("RectPlacement", ReadPlacement);
    ComponentTypes::Register<Image>("Image", ReadImage);
    ComponentTypes::Register<TextLabel>("TextLabel", ReadText);
    ComponentTypes::Register<Button>("Button", ReadButton);
    ComponentTypes::Register<InputField>("InputField", ReadInputField);
    ComponentTypes::Register<ScrollView>("ScrollView", ReadScrollView);
    // Registered without a reader: the mask takes no values from the template here.
    ComponentTypes::Register<RectMask>("RectMask");
    ComponentTypes::Register<Slider>("Slider", ReadSlider);
    ComponentTypes::Register<GroupOpacity>("GroupOpacity", ReadGroup);
}

}  // namespace engine
