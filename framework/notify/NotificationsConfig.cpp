/*
 * Reads the reminder texts from JSON, converting each list element with the item's own from_json.
 */
#include "framework/notify/NotificationsConfig.h"

#include "platform/base/JsonFields.h"

namespace corvane {
namespace {

constexpr engine::JsonFieldList kItemFields{engine::JsonField{"Title", &NotificationItem::Title},
                                            engine::JsonField{"Desc", &NotificationItem::Desc}};

}  // namespace

void from_json(const nlohmann::ordered_json& json, NotificationItem& item) {
    kItemFields.Read(json, item);
}

void from_json(const nlohmann::ordered_json& json, NotificationsConfig& config) {
    // A missing key gives an empty list, while a value that is not a JSON object makes value()
    // throw.
    config.NotificationItems = json.value("NotificationItems", std::vector<NotificationItem>{});
}

}  // namespace corvane
