/*
 * Draws small pictures of puzzle boards from a JSON database. Each level is read into a list of
 * bottles, each bottle being a list of coloured layers from the bottom up. BoardCard then paints a
 * framed background and sets the bottles on it, with FilledGlass drawing each one at full size
 * before it is scaled into place. The same bottles serve both picture sizes, and a missing member
 * or a bad colour index stops the run with an exception.
 */
#include "tools/assetgen/Previews.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/BottleGeometry.h"
#include "tools/assetgen/Decor.h"

namespace assetgen {
namespace {

using G = BottleGeometry;

// The amount is in units, of which a full bottle holds kUnits.
struct Layer {
    float amount;
    Rgba color;
};

// Bottom layer first.
using BottleLayers = std::vector<Layer>;

// The glass holds 4 units in the lower 80 % of its column, as on the board.
constexpr float kUnits = 4;
constexpr float kFilledShare = 0.8f;

// Names the missing member in the error. The result refers into the given object, which must
// outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) {
        throw std::runtime_error(std::string("puzzle database without \"") + name + "\"");
    }
    return *found;
}

// The palette holds arrays of at least three numbers, taken as red, green and blue; the colours
// come out opaque.
Rgba PaletteColor(const nlohmann::json& palette, int index) {
    if (index < 0 || index >= static_cast<int>(palette.size())) {
        throw std::runtime_error("puzzle database: colour " + std::to_string(index) +
                                 " is not in the palette");
    }
    const nlohmann::json& c = palette[static_cast<std::size_t>(index)];
    return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), 1.0f};
}

// Every bottle of a level as it starts, filled ones first, then the empty ones.
std::vector<BottleLayers> StartingBottles(const nlohmann::json& level, const nlohmann::json& palette) {
    std::vector<BottleLayers> bottles;
    for (const nlohmann::json& bottle : Member(level, "BottleData")) {
        const nlohmann::json& topDown = Member(bottle, "WaterLayers");
        BottleLayers layers;
        // The database lists layers from the top down, so they are read backwards to get the
        // bottom one first.
        for (auto layer = topDown.rbegin(); layer != topDown.rend(); ++layer) {
            layers.push_back(
                {layer->at("Amount").get<float>(), PaletteColor(palette, layer->at("ColorIndex"))});
        }
        bottles.push_back(std::move(layers));
    }
    const int empty = Member(level, "EmptyBottleCount").get<int>();
    // Resizing appends bottles without layers; a negative count is treated as zero.
    bottles.resize(bottles.size() + static_cast<std::size_t>(std::max(empty, 0)));
    return bottles;
}

// The glass with its water, at the glass's own size.
Canvas FilledGlass(const Canvas& glass, const BottleLayers& layers) {
    Canvas c(G::kWidth, G::kHeight);
    // Each unit takes a fifth of the column (0.8 / 4), so a bottle with 4 units still has its top
    // fifth empty.
    const float unit = (G::kInteriorBottom - G::kInteriorTop) * kFilledShare / kUnits;
    float bottom = G::kInteriorBottom;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const float top = bottom - unit * layers[i].amount;
        // The first layer also fills the round foot below the straight column.
        const float below = i == 0 ? G::kBottomRadius : 0.0f;
        // The band spans the full width of the glass and the interior cuts it to shape, so water
        // follows the round foot.
        Shape band = Intersection(G::Interior(), RoundedBox({0, top, G::kWidth, bottom + below}, 0));
        c.Fill(band,
               Linear({0, top}, {0, bottom}, Gradient(Lighter(layers[i].color, 0.18f), layers[i].color)));
        bottom = top;
    }
    // The glass goes on last so that its highlights and rim lie over the water.
    c.Draw(glass, 0, 0);
    return c;
}

// The board's layout in small: one row up to 5 bottles, two rows (the upper one longer) from 6.
Canvas BoardCard(int width, int height, const std::vector<BottleLayers>& bottles, const Canvas& glass,
                 const Canvas& background) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float inset = h * 0.04f;
    // The bottom margin is wider to leave room for the shadow, which falls downwards. On a card
    // 160 high the margins are 6.4 and 10.24 pixels.
    const Box frame{inset, inset, w - inset, h - inset * 1.6f};
    const float radius = h * 0.08f;
    DrawDropShadow(c, RoundedBox(frame, radius), {0, inset * 0.5f}, inset * 0.7f, 0.35f);
    // The background is clipped on a canvas of its own; clipping the card itself would cut away
    // the shadow around the frame.
    Canvas scenery(width, height);
    scenery.Draw(background, frame);
    scenery.ClipTo(RoundedBox(frame, radius));
    c.Draw(scenery, 0, 0);

    const int count = static_cast<int>(bottles.size());
    const int rows = count >= 6 ? 2 : 1;
    const int longest = (count + 1) / rows;
    const float aspect = static_cast<float>(G::kWidth) / static_cast<float>(G::kHeight);
    const float rowHeight = frame.Height() * 0.86f / static_cast<float>(rows);
    // The smaller of two limits, the height of a row and the width of the frame, so the bottles
    // fit both ways in their true proportions. The factor 1.3 reserves 30 % of a bottle's width
    // for the spaces.
    const float bottleHeight = std::min(rowHeight * 0.94f, frame.Width() * 0.9f / (longest * aspect * 1.3f));
    const float bottleWidth = bottleHeight * aspect;
    int first = 0;
    for (int row = 0; row < rows; ++row) {
        const int inRow = row == 0 ? (count + 1) / rows : count / rows;
        // The free width is split evenly into one gap more than there are bottles, so the margins
        // at the ends equal the spaces between.
        const float gap =
            (frame.Width() - bottleWidth * static_cast<float>(inRow)) / static_cast<float>(inRow + 1);
        const float centreY = frame.y0 + frame.Height() * (rows == 1 ? 0.5f : (row == 0 ? 0.28f : 0.72f));
        for (int j = 0; j < inRow; ++j) {
            const float x0 = frame.x0 + gap + static_cast<float>(j) * (gap + bottleWidth);
            const Box place{x0, centreY - bottleHeight / 2, x0 + bottleWidth, centreY + bottleHeight / 2};
            c.Draw(FilledGlass(glass, bottles[static_cast<std::size_t>(first + j)]), place);
        }
        first += inRow;
    }
    // Drawn last to cover the clipped edge of the background. The line is at least 2 pixels wide:
    // a height of 160 would give 1.92, while 300 gives 3.6.
    c.Fill(RoundedBox(frame, radius).Outline(std::max(2.0f, h * 0.012f)), kWhite);
    return c;
}

}  // namespace

// Pictures are numbered by the level's position in the database, so reordering the levels changes
// which picture belongs to which name.
void AddChallengePreviews(SpriteSet& sprites, const nlohmann::json& database) {
    const nlohmann::json& palette = Member(database, "Palette");
    const nlohmann::json& levels = Member(database, "NormalChallengeLevelData");
    // Copies: adding sprites may move the set's own.
    const Canvas glass = sprites.Get("skin_0").canvas;
    const Canvas background = sprites.Get("bg_0").canvas;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::vector<BottleLayers> bottles = StartingBottles(levels[i], palette);
        const std::string index = std::to_string(i);
        sprites.Add("previews", "nc_preview_" + index, BoardCard(240, 160, bottles, glass, background));
        sprites.Add("previews", "nc_preview_detail_" + index,
                    BoardCard(400, 300, bottles, glass, background));
    }
}

}  // namespace assetgen
