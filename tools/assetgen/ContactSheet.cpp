/*
 * Picks the sprites of one group, or all of them when the group name is empty, and lays them out
 * row by row on a single canvas, shrinking large art to fit its cell.
 */
#include "tools/assetgen/ContactSheet.h"

#include <cmath>

namespace assetgen {

Canvas BuildContactSheet(const SpriteSet& sprites, int cellSize, const std::string& group) {
    std::vector<const Sprite*> shown;
    for (const Sprite& sprite : sprites.All()) {
        if (group.empty() || sprite.group == group) {
            shown.push_back(&sprite);
        }
    }
    int count = static_cast<int>(shown.size());
    // The factor 1.4 makes the grid wider than tall: 10 sprites give ceil(sqrt(14)) = 4 columns
    // and 3 rows. With no sprites the minimum of 1 keeps the row division valid and still yields a
    // one-cell sheet.
    int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) * 1.4f))));
    int rows = std::max(1, (count + columns - 1) / columns);
    Canvas sheet(columns * cellSize, rows * cellSize);
    sheet.Fill(RoundedBox(sheet.Frame(), 0), Hex(0x8a8f98));
    for (int i = 0; i < count; ++i) {
        const Canvas& art = shown[static_cast<std::size_t>(i)]->canvas;
        float cx = static_cast<float>((i % columns) * cellSize);
        float cy = static_cast<float>((i / columns) * cellSize);
        Box cell{cx, cy, cx + static_cast<float>(cellSize), cy + static_cast<float>(cellSize)};
        sheet.Fill(RoundedBox(cell.Grown(-2), 6), Hex(0x9aa0aa));
        float room = static_cast<float>(cellSize) - 8;
        // The cap of 1 keeps small art at its own size instead of enlarging it.
        float scale =
            std::min({1.0f, room / static_cast<float>(art.Width()), room / static_cast<float>(art.Height())});
        float w = static_cast<float>(art.Width()) * scale;
        float h = static_cast<float>(art.Height()) * scale;
        Vec2 centre = cell.Centre();
        sheet.Draw(art, Box{centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2});
    }
    return sheet;
}

}  // namespace assetgen
