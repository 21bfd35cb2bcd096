// The desktop's Java side: the few classes the game reaches through the bridge.
#include "platform/bridge/JavaRuntime.h"

#include "platform/base/Log.h"
#include "platform/bridge/desktop/DesktopHashMap.h"
#include "platform/bridge/desktop/DesktopSdkHost.h"
#include "platform/bridge/desktop/DesktopVibrator.h"
#include "platform/bridge/desktop/HostScriptCommands.h"

namespace engine::detail {
namespace {

class HashMapClass : public JavaClassPeer {
public:
    JavaResult CallStatic(std::string_view method, std::span<const JavaArgument>) override {
        Log::Errorf("[JavaBridge] java.util.HashMap has no static method {}", method);
        return {};
    }
    std::shared_ptr<JavaObjectPeer> NewObject() override { return std::make_shared<DesktopHashMap>(); }
};

// Scripts are read before the game starts, so the host's commands must be known by then; this
// file is part of every build that reaches the host.
[[maybe_unused]] const bool kHostCommandsRegistered = (RegisterHostScriptCommands(), true);

}  // namespace

std::shared_ptr<JavaClassPeer> FindJavaClass(std::string_view className) {
    if (className == DesktopSdkHost::kClassName) {
        return DesktopSdkHost::Shared();
    }
    if (className == DesktopHashMap::kClassName) {
        static const auto hashMap = std::make_shared<HashMapClass>();
        return hashMap;
    }
    return nullptr;
}

std::shared_ptr<JavaObjectPeer> FindVibratorService() {
    static const auto vibrator = std::make_shared<DesktopVibrator>();
    return vibrator;
}

}  // namespace engine::detail
