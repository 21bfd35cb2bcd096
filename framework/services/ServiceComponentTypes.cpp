/*
 * Connects prefab templates to the service components by registering a type name and, where the
 * component has values to read, a reader function for each. A reader takes the template's JSON
 * values, resolves paths to objects or components through the PrefabContext, and hands the results
 * to the component's setters. Optional parts that the template leaves out become empty references,
 * which the components have to test before use.
 */
#include "framework/services/ServiceComponentTypes.h"

#include "framework/services/ads/AdButton.h"
#include "framework/services/ads/AdsDummyCanvas.h"
#include "framework/services/ads/AdsInterVideoTipCanvas.h"
#include "framework/services/app/ProtocolCanvas.h"
#include "framework/services/app/RateCanvas.h"
#include "framework/services/ads/UIShiny.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/ui/UiComponentTypes.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// A missing key gives an empty reference rather than an error; a key that is present is resolved
// by the context.
engine::Ref<engine::SceneObject> ObjectAt(const Json& values, const char* key,
                                          const engine::PrefabContext& context) {
    auto found = values.find(key);
    return found == values.end() ? engine::Ref<engine::SceneObject>() : context.Find(*found);
}

// Same rule as ObjectAt, but T also selects which component is looked up at the path, so "adIcon"
// read with engine::Image asks for an Image.
template <typename T>
engine::Ref<T> ComponentAt(const Json& values, const char* key, const engine::PrefabContext& context) {
    auto found = values.find(key);
    return found == values.end() ? engine::Ref<T>() : engine::Ref<T>(context.FindComponent<T>(*found));
}

void ReadAdButton(AdButton& button, const Json& values, const engine::PrefabContext& context) {
    button.SetIcons(ComponentAt<engine::Image>(values, "adIcon", context),
                    ComponentAt<engine::Image>(values, "loadingIcon", context));
    // Without the key the scene id is an empty string; a value that is not text makes value()
    // throw.
    button.SetAdSceneId(values.value("AdSceneId", std::string()));
    // The handler names are set only when the key is present, so a template without onClick leaves
    // the button's list as it was.
    if (auto handlers = values.find("onClick"); handlers != values.end()) {
        button.SetOnClickHandlerNames(engine::TemplateHandlerNames(*handlers));
    }
}

void ReadUIShiny(UIShiny& shiny, const Json& values, const engine::PrefabContext& context) {
    shiny.SetStreak(ComponentAt<engine::Image>(values, "streak", context));
    // The two timings fall back separately: a template that gives only sweepSeconds still gets the
    // default pause.
    shiny.SetTiming(values.value("sweepSeconds", UIShiny::DefaultSweepSeconds),
                    values.value("pauseSeconds", UIShiny::DefaultPauseSeconds));
}

void ReadAdsDummyCanvas(AdsDummyCanvas& canvas, const Json& values, const engine::PrefabContext& context) {
    // Filled by position, so the order must match the declaration of Parts. Swapping two buttons,
    // such as closeNativeAd and getVideoReward, would still compile and wire the wrong actions.
    canvas.SetParts(AdsDummyCanvas::Parts{
        ObjectAt(values, "bannerObject", context),
        ObjectAt(values, "interstitialObject", context),
        ObjectAt(values, "rewardedVideoObject", context),
        ObjectAt(values, "nativeContainer", context),
        ObjectAt(values, "nativeObject", context),
        ComponentAt<engine::Button>(values, "closeInterstitial", context),
        ComponentAt<engine::Button>(values, "closeRewardedVideo", context),
        ComponentAt<engine::Button>(values, "closeNativeAd", context),
        ComponentAt<engine::Button>(values, "getVideoReward", context),
    });
}

void ReadRateCanvas(RateCanvas& canvas, const Json& values, const engine::PrefabContext& context) {
    canvas.SetParts(RateCanvas::Parts{ComponentAt<engine::Button>(values, "marketBtn", context),
                                      ComponentAt<engine::Button>(values, "closeBtn", context)});
}

void ReadProtocolCanvas(ProtocolCanvas& canvas, const Json& values, const engine::PrefabContext& context) {
    // Also by position: protocol, privacy, agree.
    canvas.SetParts(ProtocolCanvas::Parts{ComponentAt<engine::Button>(values, "btnProtocol", context),
                                          ComponentAt<engine::Button>(values, "btnPrivacy", context),
                                          ComponentAt<engine::Button>(values, "btnAgree", context)});
}

}  // namespace

void RegisterServiceComponentTypes() {
    engine::RegisterUiComponentTypes();
    engine::ComponentTypes::Register<AdButton>("AdButton", ReadAdButton);
    engine::ComponentTypes::Register<UIShiny>("UIShiny", ReadUIShiny);
    // Registered without a reader, as it takes no values from the template.
    engine::ComponentTypes::Register<AdsInterVideoTipCanvas>("AdsInterVideoTipCanvas");
    // The quoted name is what templates refer to, so renaming the class must leave the string
    // alone or the templates must change with it.
    engine::ComponentTypes::Register<AdsDummyCanvas>("AdsDummyCanvas", ReadAdsDummyCanvas);
    engine::ComponentTypes::Register<RateCanvas>("RateCanvas", ReadRateCanvas);
    engine::ComponentTypes::Register<ProtocolCanvas>("ProtocolCanvas", ReadProtocolCanvas);
}

}  // namespace corvane
