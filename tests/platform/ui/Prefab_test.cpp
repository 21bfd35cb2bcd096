/*
 * Builds a page of UI objects from one JSON template and checks that its values arrive in the
 * components made from it. The test registers the component types, parses kPage, instantiates the
 * result and looks objects up by their slash-separated path below the root. It goes from plain
 * values through references between components to a laid-out rectangle, which depends on the
 * canvas scaler, the anchors and the fixture's window size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Prefab.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentTypes.h"

namespace {

using engine::SceneObject;
using testing::ElementsAre;

const char* kPage = R"({
  "name": "RealNameAuthCanvas",
  "components": [
    { "type": "Canvas", "values": { "sortingOrder": 30, "overrideSorting": true, "sortingLayerName": "Dialogs" } },
    { "type": "CanvasScaler", "values": { "referenceSize": [432, 768], "scaleMode": "matchWidth" } },
    { "type": "GroupOpacity", "values": { "opacity": 0.5 } }
  ],
  "children": [
    { "name": "bg",
      "components": [
        { "type": "RectPlacement", "values": { "anchors": "stretch" } },
        { "type": "Image", "values": { "tint": [0, 0, 0, 0.6], "drawMode": "sliced", "border": [4, 5, 6, 7] } }
      ],
      "children": [
        { "name": "btnRegister",
          "components": [
            { "type": "RectPlacement", "values": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                                   "pivot": [0.5, 0], "anchoredPosition": [0, 40],
                                                   "size": [200, 64] } },
            { "type": "Image" },
            { "type": "Button", "values": { "interactable": false, "targetGraphic": "bg/btnRegister/icon" } }
          ],
          "children": [
            { "name": "icon", "components": [ { "type": "Image" } ] },
            { "name": "Text", "components": [
                { "type": "TextLabel", "values": { "text": "提交", "fontSize": 30, "alignment": "left",
                                                   "bestFit": true, "wrap": false } } ] }
          ] },
        { "name": "inputFieldName",
          "components": [
            { "type": "RectPlacement", "values": { "size": [300, 50] } },
            { "type": "InputField", "values": { "textLabel": "bg/inputFieldName/Text", "characterLimit": 4,
                                                "text": "欧阳小明同学" } }
          ],
          "children": [ { "name": "Text", "components": [ { "type": "TextLabel" } ] } ] }
      ] }
  ]
})";

class UiPrefab : public uitest::UiTest {};

TEST_F(UiPrefab, TemplatesCreateTheComponentsWithTheirValues) {
    // The template names component types as strings, so they are registered before it is parsed
    // and instantiated.
    engine::RegisterUiComponentTypes();
    const auto prefab = engine::PrefabTemplate::FromJson(nlohmann::ordered_json::parse(kPage), "test page");
    ASSERT_NE(prefab, nullptr);
    SceneObject& page = engine::Prefabs::Instantiate(*prefab);

    const auto* canvas = page.GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 30);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayerName(), "Dialogs");
    EXPECT_EQ(page.GetComponent<engine::CanvasScaler>()->Mode(), engine::CanvasScaleMode::MatchWidth);
    EXPECT_FLOAT_EQ(page.GetComponent<engine::GroupOpacity>()->Opacity(), 0.5f);

    const auto* backdrop = page.Find("bg")->GetComponent<engine::Image>();
    EXPECT_EQ(backdrop->DrawMode(), engine::ImageDrawMode::Sliced);
    // Four different widths, so that two sides swapped on the way in would show.
    EXPECT_EQ(backdrop->Borders(), (engine::SliceBorders{4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(backdrop->Tint().a, 0.6f);

    SceneObject* buttonObject = page.Find("bg/btnRegister");
    const auto* button = buttonObject->GetComponent<engine::Button>();
    EXPECT_FALSE(button->Interactable());
    // Both paths start below the page root, not at the button, and the icon is a child that the
    // JSON lists after the button's own components.
    EXPECT_EQ(button->TargetGraphic(), page.Find("bg/btnRegister/icon")->GetComponent<engine::Graphic>());
    const auto* caption = page.Find("bg/btnRegister/Text")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(caption->Text(), "提交");
    EXPECT_EQ(caption->Alignment(), engine::TextAlignment::Left);
    EXPECT_TRUE(caption->BestFit());
    // The template does not set this, so the check is on what a label has by default.
    EXPECT_FALSE(caption->PointerTarget());

    const auto* field = page.Find("bg/inputFieldName")->GetComponent<engine::InputField>();
    // Six characters are given and the limit is 4. It counts characters, not bytes: each of these
    // takes three bytes in UTF-8.
    EXPECT_EQ(field->Text(), "欧阳小明");
    // The label named by the field's textLabel path shows the shortened text too, though its own
    // template entry gives none.
    EXPECT_EQ(page.Find("bg/inputFieldName/Text")->GetComponent<engine::TextLabel>()->Text(), "欧阳小明");

    // Laid out on a 540 x 960 window: bottom-centre anchored, 40 units up, at 1.25 pixels a unit.
    const auto rect = buttonObject->GetComponent<engine::RectPlacement>()->ScreenRect();
    ASSERT_TRUE(rect.has_value());
    // 200 units at 540 / 432 = 1.25 pixels a unit.
    EXPECT_FLOAT_EQ(rect->size.x, 250.0f);
    // Window y runs down, so Max().y is the lower edge. With the pivot at the bottom it lies 40 x
    // 1.25 = 50 pixels above the window's.
    EXPECT_FLOAT_EQ(rect->Max().y, 960.0f - 50.0f);
    EXPECT_FLOAT_EQ(rect->Center().x, 270.0f);
}

}  // namespace
