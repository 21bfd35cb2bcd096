/*
 * Builds a static page of panels, buttons, texts and a scrolling list once, in the constructor,
 * and keeps no reference to it: the scene holds the objects afterwards. Element places an object
 * inside its parent, Panel gives it a stretched background and Label adds a text child. One
 * generated sprite serves all panels and icons, so the page needs no image files.
 */
#include "bench/platform/BenchPage.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"

namespace bench {
namespace {

using engine::SceneObject;

// 64 x 64: a light frame 12 pixels wide around a blue middle.
std::shared_ptr<const engine::Sprite> PanelSprite() {
    engine::PixelImage pixels(64, 64, engine::PixelFormat::Rgba32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The middle covers pixels 12 to 51 both ways, 40 x 40, which leaves the frame 12
            // pixels wide on each side.
            const bool middle = x >= 12 && x < 52 && y >= 12 && y < 52;
            const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(middle ? 90 : 250),
                                          static_cast<std::uint8_t>(middle ? 160 : 250),
                                          static_cast<std::uint8_t>(middle ? 230 : 250), 255};
            // Rows are addressed in bytes, four to a pixel, hence x * 4.
            std::copy(rgba, rgba + 4, pixels.Row(y) + x * 4);
        }
    }
    return std::make_shared<const engine::Sprite>(engine::SpriteImage::FromPixels(std::move(pixels), "panel"),
                                                  engine::SpriteSettings{});
}

// Both anchors sit at the parent's (0, 0) corner and the pivot in the middle, so centre is
// measured from that corner, whatever the parent's size.
SceneObject& Element(SceneObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    SceneObject& object = SceneObject::Create(name, &parent);
    object.AddComponent<engine::RectPlacement>().SetAnchoring(
        engine::RectAnchoring{{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size});
    return object;
}

void Panel(SceneObject& object, const std::shared_ptr<const engine::Sprite>& sprite) {
    auto& image = object.AddComponent<engine::Image>();
    // The slice borders must equal the 12-pixel frame drawn in PanelSprite; otherwise the frame
    // would stretch along with the middle.
    image.SetSprite(sprite, engine::SliceBorders{12, 12, 12, 12});
    image.SetDrawMode(engine::ImageDrawMode::Sliced);
}

void Label(SceneObject& parent, const std::string& text, float size) {
    SceneObject& object = SceneObject::Create("Text", &parent);
    // Anchored to all of the parent with a small inset, so the text area follows the size of the
    // panel it labels.
    object.AddComponent<engine::RectPlacement>().SetAnchoring(
        engine::RectAnchoring{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -4}});
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetText(text);
    label.SetFontSize(size);
}

}  // namespace

BenchPage::BenchPage() {
    const auto panel = PanelSprite();
    SceneObject& canvas = SceneObject::Create("RootCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    SceneObject& page = SceneObject::Create("Main", &canvas);
    page.AddComponent<engine::RectPlacement>().SetAnchoring(
        engine::RectAnchoring{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

    SceneObject& title = Element(page, "levelTitle", {216, 730}, {420, 60});
    Panel(title, panel);
    Label(title, "第 128 关", 30);
    SceneObject& coins = Element(page, "coinBar", {330, 680}, {180, 40});
    Panel(coins, panel);
    Label(coins, "99999", 24);
    const char* captions[] = {"重玩", "撤销", "加瓶", "跳过", "加速", "挑战"};
    for (int i = 0; i < 6; ++i) {
        // Buttons 62 wide at steps of 68 leave gaps of 6; the six together span x = 15 to 417.
        SceneObject& button = Element(page, "btn" + std::to_string(i), {46.0f + 68.0f * i, 60}, {62, 70});
        Panel(button, panel);
        button.AddComponent<engine::Button>();
        // Placed inside the button, not the page: 36 units square, from 27 to 63 of the button's
        // height of 70.
        SceneObject& icon = Element(button, "icon", {31, 45}, {36, 36});
        icon.AddComponent<engine::Image>().SetSprite(panel);
        Label(button, captions[i], 16);
    }
    SceneObject& list = Element(page, "shopList", {216, 384}, {400, 420});
    Panel(list, panel);
    auto& scroll = list.AddComponent<engine::ScrollView>();
    SceneObject& content = SceneObject::Create("content", &list);
    auto& contentPlacement = content.AddComponent<engine::RectPlacement>();
    // Anchored along the list's top edge, with a height of 800 for eight rows of 100. The list
    // itself is 420 high, so just over four rows fit and the rest has to be scrolled to.
    contentPlacement.SetAnchoring(engine::RectAnchoring{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 8 * 100}});
    scroll.SetContent(&contentPlacement);
    for (int i = 0; i < 8; ++i) {
        SceneObject& cell =
            Element(content, "cell" + std::to_string(i), {200, 750.0f - 100.0f * i}, {380, 90});
        Panel(cell, panel);
        cell.AddComponent<engine::Button>();
        // The number makes each cell's text different, so the eight labels are eight separate
        // strings.
        Label(cell, "瓶子皮肤 " + std::to_string(i + 1) + "  1000金币", 22);
    }
}

}  // namespace bench
