/*
 * Puts typed in-memory maps in front of the preferences store. Getters pass through GetCached,
 * which runs its store-reading callback on a miss and remembers the result; setters pass through
 * SetCached, which updates the map and hands back the prefixed key for the store write that
 * follows. Personal strings use the same two helpers but with a callback that deletes instead of
 * reading. Each type has its own map, so setting a key as one type leaves a value cached for it
 * under another type unchanged.
 */
#include "framework/record/GameSettingsPrefs.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/base/PersonalText.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/ShortestFloat.h"

namespace corvane {
namespace {

template <typename T>
using Cache = std::map<std::string, T, std::less<>>;

struct Caches {
    Cache<std::int32_t> intSettings;
    Cache<float> floatSettings;
    Cache<bool> boolSettings;
    Cache<std::string> stringSettings;
    Cache<engine::LocalDateTime> dateTimeSettings;
    Cache<std::string> personalSettings;
};

// Built on the first call, so the order in which static objects are initialised does not matter.
// Every getter, every setter, the dump and ClearCaches work on this one object.
Caches& TheCaches() {
    static Caches caches;
    return caches;
}

std::string FullKey(std::string_view key) {
    std::string full(GameSettingsPrefs::KeyPrefix);
    full += key;
    return full;
}

// The callback receives the key with its prefix already added. The result is returned by copy, so
// it stays valid after a later set or ClearCaches.
template <typename T, typename ReadStore>
T GetCached(Cache<T>& cache, std::string_view key, ReadStore readStore) {
    std::string fullKey = FullKey(key);
    if (auto found = cache.find(fullKey); found != cache.end()) {
        return found->second;
    }
    T value = readStore(fullKey);
    // The key may be moved from here because readStore has finished with it; the value is copied
    // into the map because it is still to be returned.
    cache.emplace(std::move(fullKey), value);
    return value;
}

// Returning the full key lets a setter nest this call inside the store write, so the cache is
// updated before the store is touched and both use the same key.
template <typename T>
std::string SetCached(Cache<T>& cache, std::string_view key, T value) {
    std::string fullKey = FullKey(key);
    cache.insert_or_assign(fullKey, std::move(value));
    return fullKey;
}

// Strips the prefix, so "settings_IsVibrateEnabled" is listed as "IsVibrateEnabled". Assigning
// through operator[] lets a later cache overwrite an earlier one's entry for the same key.
template <typename T, typename ToJson>
void DumpCache(const Cache<T>& cache, std::map<std::string, nlohmann::ordered_json>& out, ToJson toJson) {
    for (const auto& [fullKey, value] : cache) {
        out[fullKey.substr(GameSettingsPrefs::KeyPrefix.size())] = toJson(value);
    }
}

}  // namespace

std::int32_t GameSettingsPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return GetCached(TheCaches().intSettings, key, [&](const std::string& fullKey) {
        return engine::Preferences::GetInt(fullKey, defaultValue);
    });
}

float GameSettingsPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetCached(TheCaches().floatSettings, key, [&](const std::string& fullKey) {
        return engine::Preferences::GetFloat(fullKey, defaultValue);
    });
}

bool GameSettingsPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetCached(TheCaches().boolSettings, key, [&](const std::string& fullKey) {
        // The default takes the stored form too, so one comparison serves both cases: with no
        // stored key and a default of true, the store gives back 1, and 1 == 1 is true.
        return engine::Preferences::GetInt(fullKey, defaultValue ? 1 : 0) == 1;
    });
}

std::string GameSettingsPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetCached(TheCaches().stringSettings, key, [&](const std::string& fullKey) {
        return engine::Preferences::GetString(fullKey, defaultValue);
    });
}

engine::LocalDateTime GameSettingsPrefs::GetDateTime(std::string_view key,
                                                     engine::LocalDateTime defaultValue) {
    return GetCached(TheCaches().dateTimeSettings, key, [&](const std::string& fullKey) {
        // The default goes to the store as text, so a missing key takes the same parsing path as a
        // stored one.
        const std::string defaultText = FormatDateTime(defaultValue);
        const std::string text = engine::Preferences::GetString(fullKey, defaultText);
        if (auto parsed = ParseDateTime(text)) {
            return *parsed;
        }
        engine::Log::Warningf("GameSettingsPrefs: {} holds \"{}\", not a date-time; using {}", fullKey, text,
                              defaultText);
        // The default makes the same round trip through text as it does for a missing key, so both
        // fallbacks give an equal value. The dereference requires ParseDateTime to accept whatever
        // FormatDateTime writes; keep the two in step.
        return *ParseDateTime(defaultText);
    });
}

void GameSettingsPrefs::SetInt(std::string_view key, std::int32_t value) {
    engine::Preferences::SetInt(SetCached(TheCaches().intSettings, key, value), value);
}

void GameSettingsPrefs::SetFloat(std::string_view key, float value) {
    engine::Preferences::SetFloat(SetCached(TheCaches().floatSettings, key, value), value);
}

void GameSettingsPrefs::SetBool(std::string_view key, bool value) {
    engine::Preferences::SetInt(SetCached(TheCaches().boolSettings, key, value), value ? 1 : 0);
}

void GameSettingsPrefs::SetString(std::string_view key, std::string_view value) {
    engine::Preferences::SetString(SetCached(TheCaches().stringSettings, key, std::string(value)), value);
}

void GameSettingsPrefs::SetDateTime(std::string_view key, engine::LocalDateTime value) {
    engine::Preferences::SetString(SetCached(TheCaches().dateTimeSettings, key, value),
                                   FormatDateTime(value));
}

std::string GameSettingsPrefs::GetPersonalString(std::string_view key) {
    return GetCached(TheCaches().personalSettings, key, [](const std::string& fullKey) {
        // The old value is deleted without being read. The empty string returned below is then
        // cached, so the store is checked once per key until the caches are cleared.
        if (engine::Preferences::HasKey(fullKey)) {
            engine::Preferences::DeleteKey(fullKey);
        }
        return std::string();
    });
}

void GameSettingsPrefs::SetPersonalString(std::string_view key, std::string_view value) {
    // Must come before SetCached: once the key is cached, GetPersonalString returns early and
    // would skip the deletion. The empty string it may cache is replaced by the next line.
    GetPersonalString(key);  // clears what an older build may have stored
    SetCached(TheCaches().personalSettings, key, std::string(value));
}

std::string GameSettingsPrefs::FormatDateTime(engine::LocalDateTime value) {
    return value.ToString();
}

std::optional<engine::LocalDateTime> GameSettingsPrefs::ParseDateTime(std::string_view text) {
    return engine::LocalDateTime::Parse(text);
}

nlohmann::ordered_json GameSettingsPrefs::DumpJson() {
    const Caches& caches = TheCaches();
    // Collecting into a sorted map first orders the keys across all types; ordered_json then keeps
    // that insertion order. The sequence of DumpCache calls decides which type wins for a shared
    // key.
    std::map<std::string, nlohmann::ordered_json> byKey;
    auto same = [](const auto& value) { return nlohmann::ordered_json(value); };
    DumpCache(caches.intSettings, byKey, same);
    DumpCache(caches.floatSettings, byKey,
              [](float value) { return nlohmann::ordered_json(engine::ShortestFloatAsDouble(value)); });
    DumpCache(caches.boolSettings, byKey, same);
    DumpCache(caches.stringSettings, byKey, same);
    DumpCache(caches.dateTimeSettings, byKey,
              [](engine::LocalDateTime value) { return nlohmann::ordered_json(FormatDateTime(value)); });
    DumpCache(caches.personalSettings, byKey, [](const std::string& value) {
        return nlohmann::ordered_json(engine::MaskPersonalText(value));
    });
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (auto& [key, value] : byKey) {
        dump[key] = std::move(value);
    }
    return dump;
}

// The store is left alone, so the next get reads it again and its default counts anew. Personal
// strings are lost, as they exist nowhere else.
void GameSettingsPrefs::ClearCaches() {
    TheCaches() = Caches{};
}

}  // namespace corvane
