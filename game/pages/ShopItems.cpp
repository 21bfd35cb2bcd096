/*
 * Lets one set of calls serve the three kinds of shop item by switching on ItemType to the
 * matching catalogue, record field or board call. Entry is the base of the lookups: it turns a
 * kind and an index into a name and a picture, and IndexOf walks it to get from a name back to an
 * index. Owned, InUse, Unlock and Select work on the player's record by name, so a stored choice
 * does not depend on catalogue order. No state is kept here, and saving is left to the caller.
 */
#include "game/pages/ShopItems.h"

#include "game/board/BgController.h"
#include "game/board/BottlesManager.h"
#include "platform/core/Scene.h"

namespace game {

std::string_view ItemTypeName(ItemType kind) {
    switch (kind) {
        case ItemType::Background:
            return "Background";
        case ItemType::Bottle:
            return "Bottle";
        case ItemType::Cap:
            return "Cap";
    }
    return "Background";
}

namespace ShopItems {
namespace {

// One body serves the three catalogues: the member pointer picks which string of Data is the shop
// picture. That picture is returned as a view into the catalogue's own string, so an entry must
// not outlive the catalogue it came from.
template <typename Data>
std::optional<ShopEntry> EntryOf(const std::vector<Data>& catalogue, int index,
                                 std::string Data::*shopSprite) {
    // With 6 entries, indexes 0 to 5 pass, while -1 and 6 give nothing.
    if (index < 0 || index >= static_cast<int>(catalogue.size())) {
        return std::nullopt;
    }
    const Data& data = catalogue[static_cast<std::size_t>(index)];
    return ShopEntry{data.Name, data.*shopSprite};
}

}  // namespace

std::optional<ShopEntry> Entry(const PuzzleDatabase& database, ItemType kind, int index) {
    switch (kind) {
        case ItemType::Background:
            return EntryOf(database.BackGrounds, index, &BgData::BgInShopSprite);
        case ItemType::Bottle:
            return EntryOf(database.Skins, index, &BottleSkinData::SkinInShopSprite);
        case ItemType::Cap:
            return EntryOf(database.Caps, index, &CapData::CapInShopSprite);
    }
    return std::nullopt;
}

// The loop has no bound of its own: Entry returning nothing past the end stops it, so an empty
// catalogue ends at index 0. If two entries share a name, the first one wins.
std::optional<int> IndexOf(const PuzzleDatabase& database, ItemType kind, std::string_view name) {
    for (int index = 0;; ++index) {
        const std::optional<ShopEntry> entry = Entry(database, kind, index);
        if (!entry) {
            return std::nullopt;
        }
        if (entry->name == name) {
            return index;
        }
    }
}

// Hands out a reference into the record, not a copy. Background leaves the switch by break, so its
// list is also the answer for a value outside the enum.
const std::vector<std::string>& Owned(const corvane::RecordData& record, ItemType kind) {
    switch (kind) {
        case ItemType::Bottle:
            return record.UnlockedBottleNames();
        case ItemType::Cap:
            return record.UnlockedCapNames();
        case ItemType::Background:
            break;
    }
    return record.UnlockBgNames();
}

const std::optional<std::string>& InUse(const corvane::RecordData& record, ItemType kind) {
    switch (kind) {
        case ItemType::Bottle:
            return record.SelectedBottleName();
        case ItemType::Cap:
            return record.SelectCapName();
        case ItemType::Background:
            break;
    }
    return record.SelectedBgName();
}

void Unlock(corvane::RecordData& record, ItemType kind, std::string_view name) {
    switch (kind) {
        case ItemType::Background:
            record.UnlockBg(name);
            return;
        case ItemType::Bottle:
            record.UnlockBottle(name);
            return;
        case ItemType::Cap:
            record.UnlockCap(name);
            return;
    }
}

// The record's setters take an optional because a record can be without a choice; here it is
// always filled.
void Select(corvane::RecordData& record, ItemType kind, std::string_view name) {
    std::optional<std::string> value{std::string(name)};
    switch (kind) {
        case ItemType::Background:
            record.SetSelectedBgName(std::move(value));
            return;
        case ItemType::Bottle:
            record.SetSelectedBottleName(std::move(value));
            return;
        case ItemType::Cap:
            record.SetSelectCapName(std::move(value));
            return;
    }
}

void ShowOnBoard(ItemType kind, std::string_view name) {
    switch (kind) {
        case ItemType::Background:
            // Only a background already in the scene: the shop must not make a board of its own.
            if (BgController* background = engine::Scenes::FindComponent<BgController>()) {
                background->ChangeSprite(name);
            }
            return;
        case ItemType::Bottle:
            BottlesManager::ChangeSkin(name);
            return;
        case ItemType::Cap:
            BottlesManager::ChangeCap(name);
            return;
    }
}

}  // namespace ShopItems
}  // namespace game
