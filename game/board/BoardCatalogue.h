#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace game {

struct PuzzleDatabase;

// What the board draws with from the level flow's puzzle database: palette colours and the
// sprites the catalogues name.
class BoardCatalogue {
public:
    // The database the level flow plays with, or nullptr before it has one.
    static const PuzzleDatabase* Database();

    // Palette entry colorIndex; white when there is no such entry.
    static engine::Color PaletteColor(int colorIndex);

    // The sprite a catalogue names ("skin_3", "water_mask", "cap_3", "bg_3"), found through the
    // sprite manifest and kept; nullptr when the art has no sprite of exactly that name.
    static std::shared_ptr<const engine::Sprite> Sprite(std::string_view name);

    // Forgets the sprites found so far (tests that swap asset roots).
    static void ClearSprites();
};

}  // namespace game
