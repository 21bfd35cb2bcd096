/*
 * Reads JSON assets and caches them in two static maps, one of documents by path and one of typed
 * values by type and path. A null document means the asset is missing or not JSON, so it is
 * neither read nor reported again. The typed Convert in the header calls ReadTextForConversion or
 * ReadJsonForConversion, which store only such failures; LoadJson stores the documents as well.
 */
#include "platform/base/ConfigAssets.h"

#include "platform/base/AssetSource.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>> cache;
    return cache;
}

std::string FileOf(std::string_view resourcePath) {
    return std::string(resourcePath) + ".json";
}

void LogNotJson(std::string_view resourcePath) {
    Log::Errorf("ConfigAssets: '{}' is not valid JSON ({})", resourcePath, FileOf(resourcePath));
}

// The JSON of "<resourcePath>.json", or nullptr when it is missing or (logged) not JSON.
std::shared_ptr<const nlohmann::ordered_json> ParseAsset(std::string_view resourcePath) {
    auto bytes = AssetSource::Current().Read(FileOf(resourcePath));
    if (!bytes) {
        return nullptr;
    }
    // The last argument turns parse exceptions off; invalid text gives a discarded value instead.
    auto parsed = nlohmann::ordered_json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (parsed.is_discarded()) {
        LogNotJson(resourcePath);
        return nullptr;
    }
    return std::make_shared<const nlohmann::ordered_json>(std::move(parsed));
}

}  // namespace

std::shared_ptr<const nlohmann::ordered_json> ConfigAssets::LoadJson(std::string_view resourcePath) {
    auto& cache = JsonCache();
    if (auto found = cache.find(resourcePath); found != cache.end()) {
        return found->second;
    }
    auto result = ParseAsset(resourcePath);
    // Missing assets are cached too: every look-up of a missing asset answers the same way.
    cache.emplace(std::string(resourcePath), result);
    return result;
}

std::shared_ptr<const nlohmann::ordered_json> ConfigAssets::ReadJsonForConversion(
    std::string_view resourcePath) {
    auto& cache = JsonCache();
    if (auto found = cache.find(resourcePath); found != cache.end()) {
        return found->second;
    }
    auto result = ParseAsset(resourcePath);
    // Only the failure is kept; a parsed document is freed once its caller has converted it.
    if (!result) {
        cache.emplace(std::string(resourcePath), nullptr);
    }
    return result;
}

std::optional<std::vector<std::uint8_t>> ConfigAssets::ReadTextForConversion(std::string_view resourcePath) {
    auto& cache = JsonCache();
    if (cache.contains(resourcePath)) {
        return std::nullopt;  // parsed already, or known to be missing or not JSON
    }
    auto bytes = AssetSource::Current().Read(FileOf(resourcePath));
    if (!bytes) {
        cache.emplace(std::string(resourcePath), nullptr);
    }
    return bytes;
}

void ConfigAssets::RememberNotJson(std::string_view resourcePath) {
    LogNotJson(resourcePath);
    JsonCache().emplace(std::string(resourcePath), nullptr);
}

void ConfigAssets::ClearCache() {
    // Both must go: a typed value left behind would still answer Load after its document was
    // forgotten.
    JsonCache().clear();
    TypedCache().clear();
}

// The values are type-erased, and the type in the key is what makes the cast back to T correct.
std::map<ConfigAssets::CacheKey, std::shared_ptr<const void>>& ConfigAssets::TypedCache() {
    static std::map<CacheKey, std::shared_ptr<const void>> cache;
    return cache;
}

void ConfigAssets::LogConversionFailure(std::string_view resourcePath, const std::exception& error) {
    Log::Errorf("ConfigAssets: '{}' does not fit its type: {}", resourcePath, error.what());
}

}  // namespace engine
