/*
 * Keeps one process-wide map of typed values in memory and mirrors it to a JSON file. Reads and
 * changes go through Entries, which loads the file on first use. A change alters the map first and
 * then WriteFile rewrites the whole file, so after a failed write memory is ahead of the disk
 * until a later write succeeds. Nothing here locks.
 */
#include "platform/prefs/Preferences.h"

#include <cstring>
#include <optional>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PreferencesFile.h"

namespace engine {
namespace {

// An empty map is a valid loaded state, so `loaded` is kept apart from it.
struct Store {
    PreferenceEntries entries;
    bool loaded = false;
    bool unsaved = false;  // the last write failed: the next Set writes even an unchanged value
};

Store& TheStore() {
    static Store store;
    return store;
}

// A missing file gives an empty map without a warning. Unreadable and unparsable files are treated
// alike: they are renamed first, because the next WriteFile would otherwise replace their content.
PreferenceEntries ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    auto text = ReadWholeFile(path);
    auto entries = text ? ParsePreferences(*text) : std::nullopt;
    if (entries) {
        return std::move(*entries);
    }
    if (auto aside = MoveAside(path, ".corrupt")) {
        Log::Warningf("[Preferences] {} could not be read; kept as {}, starting empty", path.string(),
                      aside->string());
    } else {
        Log::Warningf("[Preferences] {} could not be read nor moved aside ({}); starting empty",
                      path.string(), std::strerror(errno));
    }
    return {};
}

PreferenceEntries& Entries() {
    Store& store = TheStore();
    if (!store.loaded) {
        store.entries = ReadFile(Preferences::FilePath());
        store.loaded = true;
    }
    return store.entries;
}

void WriteFile() {
    const auto path = Preferences::FilePath();
    auto result = WriteFileAtomically(path, FormatPreferences(Entries()));
    if (!result) {
        Log::Errorf("[Preferences] cannot save {}: {}", path.string(), result.error);
    }
    TheStore().unsaved = !result;
}

// A missing key and a value of another type both give null, which the getters turn into the
// default. The pointer leads into the map, so it must be used before the entry is changed or
// erased.
template <typename T>
const T* Find(std::string_view key) {
    auto& entries = Entries();
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <typename T>
bool SameValue(const PreferenceValue& stored, const T& value) {
    const T* current = std::get_if<T>(&stored);
    if constexpr (std::is_same_v<T, float>) {
        // Bytes are compared because NaN never equals itself, which would rewrite the file on
        // every Set, and because 0.0 equals -0.0, which would lose a change of sign.
        return current && std::memcmp(current, &value, sizeof(float)) == 0;
    } else {
        return current && *current == value;
    }
}

template <typename T>
void Set(std::string_view key, T value) {
    auto& entries = Entries();
    auto found = entries.find(key);
    if (found != entries.end()) {
        // If saving "a" = 1 failed, setting "a" to 1 again gets past this test and writes the file
        // once more.
        if (SameValue(found->second, value) && !TheStore().unsaved) {
            return;
        }
        // Assigning to the variant also changes the stored type, so an int key set as text is no
        // longer found by GetInt.
        found->second = std::move(value);
    } else {
        entries.emplace(std::string(key), std::move(value));
    }
    WriteFile();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Entries().contains(key);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto& entries = Entries();
    if (auto found = entries.find(key); found != entries.end()) {
        entries.erase(found);
        WriteFile();
    }
}

void Preferences::DeleteAll() {
    if (!Entries().empty()) {
        Entries().clear();
        WriteFile();
    }
}

// Changes that never reached the disk are lost here. Clearing `loaded` makes Entries replace the
// whole map, so pointers and iterators into the old one become invalid.
void Preferences::Reload() {
    TheStore().loaded = false;
    TheStore().unsaved = false;
    Entries();
}

std::filesystem::path Preferences::FilePath() {
    return DataFolder::Path() / FileName;
}

}  // namespace engine
