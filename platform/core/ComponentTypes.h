#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace engine {

class PrefabContext;

// Component classes by name, so that prefab templates can create them and fill in their values.
//
//     ComponentTypes::Register<Spinner>("Spinner", [](Spinner& s, const auto& values, const auto&) {
//         s.degreesPerSecond = values.value("degreesPerSecond", 90.0f);
//     });
class ComponentTypes {
public:
    using Json = nlohmann::ordered_json;
    template <typename T>
    using Reader = std::function<void(T& component, const Json& values, const PrefabContext& context)>;

    // Registering a name again replaces the earlier registration.
    template <typename T>
    static void Register(std::string name, Reader<T> read = {});
    static bool IsRegistered(std::string_view name);

    // Adds a component of the named type; nullptr for a name nobody registered.
    static Component* Add(std::string_view name, SceneObject& object);
    // Fills the component's values with its type's reader (nothing when it has none).
    static void ReadValues(std::string_view name, Component& component, const Json& values,
                           const PrefabContext& context);

private:
    using AnyAdd = std::function<Component&(SceneObject&)>;
    using AnyRead = std::function<void(Component&, const Json&, const PrefabContext&)>;
    static void RegisterErased(std::string name, AnyAdd add, AnyRead read);
};

template <typename T>
void ComponentTypes::Register(std::string name, Reader<T> read) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    AnyRead erasedRead;
    if (read) {
        erasedRead = [read = std::move(read)](Component& component, const Json& values,
                                              const PrefabContext& context) {
            read(static_cast<T&>(component), values, context);
        };
    }
    RegisterErased(
        std::move(name), [](SceneObject& object) -> Component& { return object.AddComponent<T>(); },
        std::move(erasedRead));
}

}  // namespace engine
