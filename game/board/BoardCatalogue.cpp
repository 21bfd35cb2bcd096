/*
 * Looks up palette colours and named sprites for the board. The database is asked from the current
 * BoardHooks on each call, so newly installed hooks take effect at once. Sprites are kept in one
 * static map by name: the first request searches the manifest, and its result stays until
 * ClearSprites.
 */
#include "game/board/BoardCatalogue.h"

#include <map>
#include <string>

#include "game/board/BoardHooks.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/base/ConfigAssets.h"
#include "platform/render/SpriteCache.h"

namespace game {
namespace {

using SpriteMap = std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>;

SpriteMap& FoundSprites() {
    static SpriteMap found;
    return found;
}

std::shared_ptr<const engine::Sprite> LoadFromManifest(std::string_view name) {
    auto manifest = engine::ConfigAssets::LoadJson("Sprites/manifest");
    if (!manifest) {
        return nullptr;
    }
    auto sprites = manifest->find("sprites");
    if (sprites == manifest->end() || !sprites->is_array()) {
        return nullptr;
    }
    for (const auto& entry : *sprites) {
        // The first entry with the exact name wins. An entry without a name reads as empty and
        // cannot match, because Sprite turns empty names away.
        if (entry.value("name", std::string()) == name) {
            return engine::SpriteCache::Load(entry.value("path", std::string()));
        }
    }
    return nullptr;
}

}  // namespace

const PuzzleDatabase* BoardCatalogue::Database() {
    return BoardHooks::Current().Database();
}

engine::Color BoardCatalogue::PaletteColor(int colorIndex) {
    const PuzzleDatabase* database = Database();
    if (!database || colorIndex < 0 || colorIndex >= static_cast<int>(database->Palette.size())) {
        return engine::Color::White();
    }
    const RgbaColor& color = database->Palette[static_cast<std::size_t>(colorIndex)];
    return {color.r, color.g, color.b, color.a};
}

std::shared_ptr<const engine::Sprite> BoardCatalogue::Sprite(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    SpriteMap& found = FoundSprites();
    // Tests for the key and not the pointer, so a remembered miss returns nullptr without another
    // search.
    if (auto known = found.find(name); known != found.end()) {
        return known->second;
    }
    std::shared_ptr<const engine::Sprite> sprite = LoadFromManifest(name);
    // Misses are remembered too, so a missing sprite is looked for once.
    found.emplace(std::string(name), sprite);
    return sprite;
}

void BoardCatalogue::ClearSprites() {
    // Sprites already handed out live on through their shared_ptr.
    FoundSprites().clear();
}

}  // namespace game
