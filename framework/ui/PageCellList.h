#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/ui/PageBinding.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace corvane {

// A page field holding the cells the page makes at run time from a cell template (a list's
// rows), as opposed to the fixed rows of PageElementList. Scripts address cell i as
// `click PAGE/NAME/i/...` and the dump shows each cell as `dumpCell` tells:
//   corvane::PageCellList<TestItem> testItems_{this, "testItems", "testItems",
//                                              [](const TestItem& item) { return item.DumpJson(); }};
// A cell destroyed since reads as null in the dump and cannot be clicked.
template <typename T>
class PageCellList : public PageBinding {
public:
    using CellDump = std::function<nlohmann::ordered_json(const T&)>;

    PageCellList(TemplatePage* page, std::string_view name, DumpAs dump = {}, CellDump dumpCell = {})
        : PageBinding(page, std::move(dump)), name_(name), dumpCell_(std::move(dumpCell)) {}

    void Add(T& cell) { cells_.emplace_back(&cell); }
    void Clear() { cells_.clear(); }
    std::size_t Count() const { return cells_.size(); }
    // Cell `index`, or nullptr when it is gone or the index is past the end.
    T* At(std::size_t index) const { return index < cells_.size() ? cells_[index].Get() : nullptr; }
    const std::vector<engine::Ref<T>>& Cells() const { return cells_; }

    std::string_view AddressName() const override { return name_; }
    engine::SceneObject* AddressedObject(std::optional<std::size_t> index) const override {
        T* cell = index ? At(*index) : nullptr;
        return cell ? &cell->Object() : nullptr;
    }

private:
    nlohmann::ordered_json DumpValue() const override {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const auto& cell : cells_) {
            cells.push_back(cell && dumpCell_ ? dumpCell_(*cell) : nlohmann::ordered_json(nullptr));
        }
        return cells;
    }

    std::string_view name_;
    CellDump dumpCell_;
    std::vector<engine::Ref<T>> cells_;
};

}  // namespace corvane
