/*
 * Reads the in-app product list from JSON and hands out the products' keys as a list that is built
 * once.
 */
#include "framework/services/app/IAPConfig.h"

#include "platform/base/JsonFields.h"

namespace corvane {
namespace {

using engine::JsonField;

constexpr engine::JsonFieldList kItemFields{JsonField{"Id", &IAPItem::Id}, JsonField{"Key", &IAPItem::Key},
                                            JsonField{"DefaultPrice", &IAPItem::DefaultPrice}};

}  // namespace

// A caller that holds on to the result from a time without items keeps the shared empty list,
// which never fills, so it has to ask again after loading.
const std::vector<std::string>& IAPConfig::AllKeys() const {
    static const std::vector<std::string> none;
    if (allKeys) {
        return *allKeys;
    }
    if (IAPItems.empty()) {
        return none;
    }
    allKeys.emplace();
    for (const IAPItem& item : IAPItems) {
        allKeys->push_back(item.Key);
    }
    return *allKeys;
}

void from_json(const nlohmann::ordered_json& json, IAPItem& item) {
    kItemFields.Read(json, item);
}

void from_json(const nlohmann::ordered_json& json, IAPConfig& config) {
    // Cleared first, so reading replaces the old items; a missing "IAPItems", or one that is no
    // array, leaves the list empty.
    config.IAPItems.clear();
    if (auto items = json.find("IAPItems"); items != json.end() && items->is_array()) {
        for (const auto& entry : *items) {
            // Entries that are not objects are skipped: an array of an object, the number 5 and
            // another object gives two items.
            if (entry.is_object()) {
                config.IAPItems.push_back(entry.get<IAPItem>());
            }
        }
    }
}

}  // namespace corvane
