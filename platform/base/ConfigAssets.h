#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A type whose parsed document would take far more memory than the type itself reads straight
// from the asset's text when it declares, beside its from_json,
//   void from_json_text(std::string_view text, T& value);
// (JsonFieldList::ReadText does the work), throwing nlohmann's parse_error for text that is not JSON.
template <typename T>
concept ReadsFromJsonText = requires(std::string_view text, T& value) {
    from_json_text(text, value);
};

// Configuration assets: read-only JSON files "<resource path>.json" under the asset roots, read
// into typed structs through nlohmann's from_json and cached for the run.
class ConfigAssets {
public:
    // The parsed JSON at a resource path, or nullptr when there is no such asset. A file that is
    // not valid JSON logs an error and reads as missing.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view resourcePath);

    // The asset as T, or nullptr when missing. A JSON that does not fit T logs an error naming the
    // path and the member, and reads as missing. Cached per (T, path).
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view resourcePath);

    // As Load, but a missing or malformed asset throws std::runtime_error with the reason.
    template <typename T>
    static std::shared_ptr<const T> Require(std::string_view resourcePath);

    // Forgets every cached asset (tests that swap asset roots).
    static void ClearCache();

private:
    // As LoadJson, but a document that was not cached already is not kept: a typed asset keeps
    // only its typed form (the puzzle database's document is larger than the database). Missing
    // and malformed assets are remembered, so they are reported once.
    static std::shared_ptr<const nlohmann::ordered_json> ReadJsonForConversion(std::string_view resourcePath);
    // The text of an asset, or nullopt when its document is cached already or there is no such
    // asset (remembered, as ReadJsonForConversion remembers it): ReadJsonForConversion then
    // answers from the cache.
    static std::optional<std::vector<std::uint8_t>> ReadTextForConversion(std::string_view resourcePath);
    static void RememberNotJson(std::string_view resourcePath);
    using CacheKey = std::pair<std::type_index, std::string>;
    static std::map<CacheKey, std::shared_ptr<const void>>& TypedCache();
    static void LogConversionFailure(std::string_view resourcePath, const std::exception& error);
    template <typename T>
    static std::shared_ptr<const T> Convert(std::string_view resourcePath, std::string* whyNot);
};

template <typename T>
std::shared_ptr<const T> ConfigAssets::Convert(std::string_view resourcePath, std::string* whyNot) {
    CacheKey key{std::type_index(typeid(T)), std::string(resourcePath)};
    auto& cache = TypedCache();
    if (auto found = cache.find(key); found != cache.end()) {
        return std::static_pointer_cast<const T>(found->second);
    }
    const auto missing = [&] {
        if (whyNot) {
            *whyNot = "no configuration asset at '" + std::string(resourcePath) + "'";
        }
        return nullptr;
    };
    try {
        std::shared_ptr<T> value;
        if constexpr (ReadsFromJsonText<T>) {
            if (auto text = ReadTextForConversion(resourcePath)) {
                value = std::make_shared<T>();
                try {
                    from_json_text(
                        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), *value);
                } catch (const nlohmann::ordered_json::parse_error&) {
                    RememberNotJson(resourcePath);
                    return missing();
                }
            }
        }
        if (!value) {
            auto json = ReadJsonForConversion(resourcePath);
            if (!json) {
                return missing();
            }
            value = std::make_shared<T>(json->template get<T>());
        }
        cache.emplace(std::move(key), value);
        return value;
    } catch (const std::exception& error) {
        LogConversionFailure(resourcePath, error);
        if (whyNot) {
            *whyNot = "configuration asset '" + std::string(resourcePath) + "': " + error.what();
        }
        return nullptr;
    }
}

template <typename T>
std::shared_ptr<const T> ConfigAssets::Load(std::string_view resourcePath) {
    return Convert<T>(resourcePath, nullptr);
}

template <typename T>
std::shared_ptr<const T> ConfigAssets::Require(std::string_view resourcePath) {
    std::string whyNot;
    auto value = Convert<T>(resourcePath, &whyNot);
    if (!value) {
        throw std::runtime_error(whyNot);
    }
    return value;
}

}  // namespace engine
