/*
 * Keeps one table from a type name to two type-erased functions: one adds the component to an
 * object, the other reads its values. The reader casts to its own type unchecked, so ReadValues
 * needs the name under which the component was added.
 */
#include "platform/core/ComponentTypes.h"

#include <map>

namespace engine {
namespace {

struct ComponentType {
    std::function<Component&(SceneObject&)> add;
    std::function<void(Component&, const ComponentTypes::Json&, const PrefabContext&)> read;
};

// Never freed, so the table stays usable during static destruction. std::less<> lets a string_view
// be looked up without building a string.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static auto* types = new std::map<std::string, ComponentType, std::less<>>;
    return *types;
}

}  // namespace

void ComponentTypes::RegisterErased(std::string name, AnyAdd add, AnyRead read) {
    Types().insert_or_assign(std::move(name), ComponentType{std::move(add), std::move(read)});
}

bool ComponentTypes::IsRegistered(std::string_view name) {
    return Types().contains(name);
}

Component* ComponentTypes::Add(std::string_view name, SceneObject& object) {
    auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second.add(object);
}

void ComponentTypes::ReadValues(std::string_view name, Component& component, const Json& values,
                                const PrefabContext& context) {
    auto found = Types().find(name);
    if (found != Types().end() && found->second.read) {
        found->second.read(component, values, context);
    }
}

}  // namespace engine
