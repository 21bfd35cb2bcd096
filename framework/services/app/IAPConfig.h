#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One in-app product as the store knows it.
struct IAPItem {
    std::string Id = "NoAds";
    // The store's product key.
    std::string Key = "sku-xxxxxxxxxx";
    std::string DefaultPrice = "$2.99";
};

// The app's in-app products (configuration asset "IAPConfig"). Nothing in the game buys them
// yet; the description is here so a store build only has to fill it in.
struct IAPConfig {
    static constexpr std::string_view kTypeName = "IAPConfig";

    std::vector<IAPItem> IAPItems;

    // Every item's Key in array order, built on the first call that finds items and kept from
    // then on, also when the items change afterwards; empty while there are none.
    const std::vector<std::string>& AllKeys() const;

private:
    mutable std::optional<std::vector<std::string>> allKeys;
};

void from_json(const nlohmann::ordered_json& json, IAPItem& item);
void from_json(const nlohmann::ordered_json& json, IAPConfig& config);

}  // namespace corvane
