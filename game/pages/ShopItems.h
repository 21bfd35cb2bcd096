#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/record/RecordData.h"
#include "game/board/model/PuzzleDatabase.h"
#include "game/pages/ItemType.h"

namespace game {

// One kind's catalogue entry as the shop sees it: the name the record keeps and the picture the
// shop shows.
struct ShopEntry {
    std::string_view name;
    std::string_view shopSprite;
};

// The shop's view of the catalogues and of the record's ownership, by item kind, so the shop and
// the challenge rewards handle the three kinds with one set of rules.
namespace ShopItems {

// Entry `index` of the kind's catalogue, or nothing past its end.
std::optional<ShopEntry> Entry(const PuzzleDatabase& database, ItemType kind, int index);
// The position of the entry named `name`, or nothing when no entry has that name.
std::optional<int> IndexOf(const PuzzleDatabase& database, ItemType kind, std::string_view name);

const std::vector<std::string>& Owned(const corvane::RecordData& record, ItemType kind);
const std::optional<std::string>& InUse(const corvane::RecordData& record, ItemType kind);
// Adds the name to the owned list once; does not save.
void Unlock(corvane::RecordData& record, ItemType kind, std::string_view name);
// Makes the name the one in use; does not save.
void Select(corvane::RecordData& record, ItemType kind, std::string_view name);
// Puts the look on the running board at once: the background, or every bottle's skin or cap.
void ShowOnBoard(ItemType kind, std::string_view name);

}  // namespace ShopItems

}  // namespace game
