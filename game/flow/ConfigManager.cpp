/*
 * Keeps one shared pointer per configuration asset and fills it on first access. Each accessor
 * passes its slot and a loader to the same helper, which runs the loader only while the slot is
 * null. The game, UI and audio configurations load from a fixed resource path, the two ad
 * configurations by type alone.
 */
#include "game/flow/ConfigManager.h"

#include <string_view>

#include "framework/core/ResourcesManager.h"
#include "platform/base/ConfigAssets.h"

namespace game {
namespace {

struct Cache {
    std::shared_ptr<const game::GameConfig> gameConfig;
    std::shared_ptr<const corvane::UIConfig> uiConfig;
    std::shared_ptr<const corvane::AudioConfig> audioConfig;
    std::shared_ptr<const corvane::AdSceneConfig> adSceneConfig;
    std::shared_ptr<const corvane::AdKeyConfig> adKeyConfig;
};

// A function-local static is built on the first call, so access during static initialisation
// elsewhere still finds a constructed cache.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The slot is taken by reference so that the loaded pointer stays in the cache; the caller gets a
// copy that shares ownership.
template <typename T, typename Load>
std::shared_ptr<const T> Cached(std::shared_ptr<const T>& slot, Load load) {
    if (!slot) {
        slot = load();
    }
    return slot;
}

template <typename T>
std::shared_ptr<const T> AtPath(std::string_view resourcePath) {
    return engine::ConfigAssets::Load<T>(resourcePath);
}

}  // namespace

std::shared_ptr<const game::GameConfig> ConfigManager::GameConfig() {
    return Cached(TheCache().gameConfig, [] { return AtPath<game::GameConfig>("GameConfig"); });
}

std::shared_ptr<const corvane::UIConfig> ConfigManager::UIConfig() {
    return Cached(TheCache().uiConfig, [] { return AtPath<corvane::UIConfig>("UIConfig"); });
}

std::shared_ptr<const corvane::AudioConfig> ConfigManager::AudioConfig() {
    return Cached(TheCache().audioConfig, [] { return AtPath<corvane::AudioConfig>("AudioConfig"); });
}

std::shared_ptr<const corvane::AdSceneConfig> ConfigManager::AdSceneConfig() {
    return Cached(TheCache().adSceneConfig,
                  [] { return corvane::ResourcesManager::GetAsset<corvane::AdSceneConfig>(); });
}

std::shared_ptr<const corvane::AdKeyConfig> ConfigManager::AdKeyConfig() {
    return Cached(TheCache().adKeyConfig,
                  [] { return corvane::ResourcesManager::GetAsset<corvane::AdKeyConfig>(); });
}

// Assigning an empty cache drops only the cache's own share. Callers that still hold a pointer
// keep their old asset, while the next access loads a new one.
void ConfigManager::ClearCache() {
    TheCache() = Cache{};
}

}  // namespace game
