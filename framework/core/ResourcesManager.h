#pragma once

#include <memory>
#include <string>

#include "framework/core/ClassName.h"
#include "platform/base/ConfigAssets.h"

namespace corvane {

// The framework's configuration assets by class name, with the build's platform folder first so
// that an Android build can carry its own copy beside the shared one.
class ResourcesManager {
public:
    static constexpr std::string_view PlatformFolder = "TobrinAndroid/";

    // The asset at "TobrinAndroid/<class name>", else at "<class name>"; nullptr when neither exists.
    template <NamedClass T>
    static std::shared_ptr<const T> GetAsset();
};

template <NamedClass T>
std::shared_ptr<const T> ResourcesManager::GetAsset() {
    const std::string name(ClassName<T>());
    if (auto platformAsset = engine::ConfigAssets::Load<T>(std::string(PlatformFolder) + name)) {
        return platformAsset;
    }
    return engine::ConfigAssets::Load<T>(name);
}

}  // namespace corvane
