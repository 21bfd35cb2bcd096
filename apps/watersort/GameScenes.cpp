#include "apps/watersort/GameScenes.h"

#include "platform/core/Runtime.h"

namespace watersort {

// The start-up scene is empty until the game's own start-up component lands in it.
void StartGameScenes() {
    constexpr const char* kStartupScene = "Startup";
    engine::Runtime::RegisterScene(kStartupScene, [](engine::Scene&) {});
    engine::Runtime::LoadScene(kStartupScene);
}

}  // namespace watersort
