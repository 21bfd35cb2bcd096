#pragma once

#include <memory>

namespace engine {
class Scene;
namespace detail {

// Ownership of the loaded scenes; internal to platform/core (Runtime switches scenes through it).
class SceneWorld {
public:
    // Unloads the current scene (its objects are destroyed at once) and makes `next` current.
    static Scene& ReplaceCurrent(std::unique_ptr<Scene> next);
    // Destroys every scene, the persistent one included; afterwards both start empty again.
    static void DestroyAll();
};

}  // namespace detail
}  // namespace engine
