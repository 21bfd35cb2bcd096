#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace corvane {

// What reading an encrypted JSON file gave: the object, or why there is none.
template <typename T>
struct ReadResult {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// File, JSON and cipher helpers of the record store. Encrypted files are the standard Base64
// text (one line) of the AES-256-ECB/PKCS#7 encryption of the UTF-8 JSON, under SaveKey.
class IOUtils {
public:
    static bool CreateDirectory(const std::filesystem::path& dirName);
    static bool IsFileExists(const std::filesystem::path& fileName);
    static bool IsDirectoryExists(const std::filesystem::path& fileName);

    // Replaces the whole content of `path` atomically (see WriteFileAtomically); the replaced
    // file is kept as "<path>.bak". On failure the old file is untouched.
    static engine::FileWriteResult SaveData(const std::filesystem::path& path, std::string_view text);
    // Serialises, logs "SaveData: " + the JSON, encrypts and writes as above.
    template <typename T>
    requires(!std::convertible_to<const T&, std::string_view>) static engine::FileWriteResult
        SaveData(const std::filesystem::path& path, const T& obj);

    static std::optional<std::string> ReadData(const std::filesystem::path& path);
    // Reads, decrypts, logs "ReadData: " + the JSON and deserialises.
    template <typename T>
    static ReadResult<T> ReadData(const std::filesystem::path& path);
    // The same steps on text already read (a file's content).
    template <typename T>
    static ReadResult<T> ReadEncryptedText(std::string_view fileText);

    // Compact JSON; text that is not valid UTF-8 is replaced rather than failing the save.
    static std::string SerializeObject(const nlohmann::ordered_json& json);
    template <typename T>
    static std::string SerializeObject(const T& obj) {
        return SerializeObject(nlohmann::ordered_json(obj));
    }
    // Throws nlohmann::json::exception or the type's own read error.
    template <typename T>
    static T DeserializeObject(std::string_view text) {
        return nlohmann::ordered_json::parse(text).get<T>();
    }

    static std::string RijndaelEncrypt(std::string_view text);
    // Nothing when the text is not Base64 or does not decrypt under the key.
    static std::optional<std::string> RijndaelDecrypt(std::string_view text);
};

template <typename T>
requires(!std::convertible_to<const T&, std::string_view>) engine::FileWriteResult IOUtils::SaveData(
    const std::filesystem::path& path, const T& obj) {
    const std::string json = SerializeObject(obj);
    engine::Log::Info("SaveData: " + json);
    return SaveData(path, RijndaelEncrypt(json));
}

template <typename T>
ReadResult<T> IOUtils::ReadData(const std::filesystem::path& path) {
    auto text = ReadData(path);
    if (!text) {
        return {std::nullopt, "cannot read the file"};
    }
    return ReadEncryptedText<T>(*text);
}

template <typename T>
ReadResult<T> IOUtils::ReadEncryptedText(std::string_view fileText) {
    auto json = RijndaelDecrypt(fileText);
    if (!json) {
        return {std::nullopt, "not Base64 or not encrypted with this key"};
    }
    engine::Log::Info("ReadData: " + *json);
    try {
        return {DeserializeObject<T>(*json), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace corvane
