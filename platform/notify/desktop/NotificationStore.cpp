/*
 * Keeps notification channels and pending notifications in one JSON file. Save turns each struct
 * into JSON and swaps the finished file into place; Load takes the same path backwards, so the
 * writing and reading helpers must agree on every key. The reading helpers throw on a bad entry,
 * and Load answers any such failure with an empty store, so one bad entry discards the whole list.
 */
#include "platform/notify/desktop/NotificationStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "platform/base/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Finds a value by asking nameOf for the name of each candidate, so reading needs no second table
// of names. An unknown or empty name gives the fallback.
template <typename Enum, std::size_t N>
Enum EnumFromName(const std::string& name, const Enum (&values)[N], std::string_view (*nameOf)(Enum),
                  Enum fallback) {
    for (Enum value : values) {
        if (nameOf(value) == name) {
            return value;
        }
    }
    return fallback;
}

// A value left out of these lists would still be saved by name but would be read back as the
// fallback.
constexpr NotificationImportance kImportances[] = {
    NotificationImportance::None, NotificationImportance::Min, NotificationImportance::Low,
    NotificationImportance::Default, NotificationImportance::High};
constexpr LockScreenVisibility kVisibilities[] = {LockScreenVisibility::Secret, LockScreenVisibility::Private,
                                                  LockScreenVisibility::Public};

// The ordered JSON type keeps the keys in the order written here. A braced list of pairs that each
// begin with a string becomes an object, not an array.
Json ChannelJson(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", NotificationImportanceName(channel.importance)},
            {"showBadge", channel.showBadge},
            {"enableLights", channel.enableLights},
            {"enableVibration", channel.enableVibration},
            {"canBypassDnd", channel.canBypassDnd},
            {"lockScreenVisibility", LockScreenVisibilityName(channel.lockScreenVisibility)}};
}

NotificationChannel ChannelFrom(const Json& json) {
    NotificationChannel channel;
    // Only the id is required: at() throws when the key is absent, while value() supplies the
    // default. A key that is present with the wrong type throws in both.
    channel.id = json.at("id").get<std::string>();
    channel.name = json.value("name", std::string());
    channel.description = json.value("description", std::string());
    channel.importance = EnumFromName(json.value("importance", std::string()), kImportances,
                                      &NotificationImportanceName, NotificationImportance::Default);
    channel.showBadge = json.value("showBadge", true);
    channel.enableLights = json.value("enableLights", false);
    channel.enableVibration = json.value("enableVibration", false);
    channel.canBypassDnd = json.value("canBypassDnd", false);
    channel.lockScreenVisibility =
        EnumFromName(json.value("lockScreenVisibility", std::string()), kVisibilities,
                     &LockScreenVisibilityName, LockScreenVisibility::Private);
    return channel;
}

Json PendingJson(const PendingNotification& pending) {
    const LocalNotification& n = pending.notification;
    return {{"id", pending.id},
            {"channel", n.channelId},
            {"title", n.title},
            {"text", n.text},
            {"fireTime", n.fireTime.ToString()},
            {"badgeNumber", n.badgeNumber}};
}

PendingNotification PendingFrom(const Json& json) {
    PendingNotification pending;
    // The id, the channel and the fire time are required, since an entry without them could not be
    // identified or shown on time.
    pending.id = json.at("id").get<int>();
    LocalNotification& n = pending.notification;
    n.channelId = json.at("channel").get<std::string>();
    n.title = json.value("title", std::string());
    n.text = json.value("text", std::string());
    const auto fireTime = LocalDateTime::Parse(json.at("fireTime").get<std::string>());
    // Parse reports bad text with an empty result; throwing sends it down the same path as a
    // missing key.
    if (!fireTime) {
        throw std::invalid_argument("fireTime is not a date and time");
    }
    n.fireTime = *fireTime;
    n.badgeNumber = json.value("badgeNumber", 0);
    return pending;
}

}  // namespace

NotificationStore NotificationStore::Load(const std::filesystem::path& file) {
    NotificationStore store;
    std::error_code error;
    // A missing file is an ordinary first run and gives no warning. With the error code passed in,
    // a failed check returns false instead of throwing and also ends here.
    if (!std::filesystem::exists(file, error)) {
        return store;
    }
    try {
        std::ifstream in(file, std::ios::binary);
        const Json json = Json::parse(in);
        for (const Json& channel : json.at("channels")) {
            store.channels.push_back(ChannelFrom(channel));
        }
        for (const Json& pending : json.at("pending")) {
            store.pending.push_back(PendingFrom(pending));
            // Keeps nextId above each pending id, so that no new notification repeats one: ids 4
            // and 7 give 8. The saved number below can only raise it: a saved 3 leaves 8, a saved
            // 12 makes it 12.
            store.nextId = std::max(store.nextId, store.pending.back().id + 1);
        }
        store.nextId = std::max(store.nextId, json.value("nextId", 1));
    } catch (const std::exception& failure) {
        Log::Warningf("[Notifications] {} is unreadable ({}); starting with no notifications", file.string(),
                      failure.what());
        // Returns a new store because the local one may already hold the entries read before the
        // failure.
        return NotificationStore{};
    }
    return store;
}

bool NotificationStore::Save(const std::filesystem::path& file) const {
    Json json{{"nextId", nextId}, {"channels", Json::array()}, {"pending", Json::array()}};
    for (const NotificationChannel& channel : channels) {
        json["channels"].push_back(ChannelJson(channel));
    }
    for (const PendingNotification& notification : pending) {
        json["pending"].push_back(PendingJson(notification));
    }
    // The new text goes to a file beside the old one, such as "notifications.json.tmp", so the old
    // file stays whole until the rename, and the rename stays within one folder.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(1) << '\n';
        // Pushes the buffered bytes out before the check, so that a full disk shows up in the
        // stream's state. The enclosing block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            Log::Warningf("[Notifications] cannot write {}", temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    // On failure the old file is still in place, and the caller learns of it only through the
    // returned false.
    if (error) {
        Log::Warningf("[Notifications] cannot replace {}: {}", file.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace engine
