#include "platform/core/Prefab.h"

#include <map>

#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Lifecycle.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::map<std::string, std::shared_ptr<const PrefabTemplate>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const PrefabTemplate>, std::less<>>;
    return *cache;
}

PrefabNode ParseNode(const Json& json) {
    PrefabNode node;
    node.name = json.at("name").get<std::string>();
    node.active = json.value("active", true);
    if (auto transform = json.find("transform"); transform != json.end()) {
        node.position = JsonToVec3(transform->value("position", Json()), glm::vec3(0.0f));
        const Json& rotation = transform->value("rotation", Json());
        node.eulerAngles =
            rotation.is_number() ? glm::vec3(0, 0, rotation.get<float>()) : JsonToVec3(rotation);
        node.scale = JsonToVec3(transform->value("scale", Json()), glm::vec3(1.0f));
    }
    if (auto components = json.find("components"); components != json.end()) {
        for (const Json& entry : *components) {
            node.components.push_back({entry.at("type").get<std::string>(), entry.value("enabled", true),
                                       entry.value("values", Json::object())});
        }
    }
    if (auto children = json.find("children"); children != json.end()) {
        for (const Json& child : *children) {
            node.children.push_back(ParseNode(child));
        }
    }
    return node;
}

struct PendingValues {
    Component* component;
    const PrefabNode::ComponentEntry* entry;
};

SceneObject& BuildNode(const PrefabNode& node, SceneObject* parent, std::string_view origin,
                       std::vector<PendingValues>& pending) {
    SceneObject& object = SceneObject::Create(node.name, parent);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.eulerAngles);
    transform.SetLocalScale(node.scale);
    object.SetActive(node.active);
    for (const auto& entry : node.components) {
        Component* component = ComponentTypes::Add(entry.type, object);
        if (!component) {
            Log::Errorf("Prefabs: '{}' uses the unknown component type '{}' (on '{}')", origin, entry.type,
                        node.name);
            continue;
        }
        component->SetEnabled(entry.enabled);
        pending.push_back({component, &entry});
    }
    for (const auto& child : node.children) {
        BuildNode(child, &object, origin, pending);
    }
    return object;
}

}  // namespace

glm::vec3 JsonToVec3(const Json& json, glm::vec3 fallback) {
    if (!json.is_array() || json.size() < 2 || json.size() > 3) {
        return fallback;
    }
    for (const Json& item : json) {
        if (!item.is_number()) {
            return fallback;
        }
    }
    return {json[0].get<float>(), json[1].get<float>(), json.size() == 3 ? json[2].get<float>() : fallback.z};
}

glm::vec4 JsonToColor(const Json& json, glm::vec4 fallback) {
    if (!json.is_array() || json.size() < 3 || json.size() > 4) {
        return fallback;
    }
    for (const Json& item : json) {
        if (!item.is_number()) {
            return fallback;
        }
    }
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
            json.size() == 4 ? json[3].get<float>() : 1.0f};
}

std::shared_ptr<const PrefabTemplate> PrefabTemplate::FromJson(const Json& json, std::string_view origin) {
    try {
        auto prefab = std::make_shared<PrefabTemplate>();
        prefab->root_ = ParseNode(json);
        prefab->origin_ = std::string(origin);
        return prefab;
    } catch (const std::exception& error) {
        Log::Errorf("Prefabs: '{}' is not an object tree: {}", origin, error.what());
        return nullptr;
    }
}

SceneObject* PrefabContext::Find(std::string_view path) const {
    SceneObject* found = root_.Find(path);
    if (!found) {
        Log::Errorf("Prefabs: '{}' refers to '{}', which is not in the template", origin_, path);
    }
    return found;
}

SceneObject* PrefabContext::Find(const Json& path) const {
    if (!path.is_string()) {
        return nullptr;
    }
    return Find(std::string_view(path.get_ref<const std::string&>()));
}

std::shared_ptr<const PrefabTemplate> Prefabs::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto found = cache.find(resourcePath); found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<const PrefabTemplate> prefab;
    if (auto json = ConfigAssets::LoadJson(resourcePath)) {
        prefab = PrefabTemplate::FromJson(*json, resourcePath);
    }
    // Missing and broken templates are remembered too: they are reported once, not every time.
    if (!prefab && !ConfigAssets::LoadJson(resourcePath)) {
        Log::Errorf("Prefabs: no template at '{}'", resourcePath);
    }
    cache.emplace(std::string(resourcePath), prefab);
    return prefab;
}

SceneObject* Prefabs::Instantiate(std::string_view resourcePath, SceneObject* parent) {
    auto prefab = Load(resourcePath);
    if (!prefab) {
        return nullptr;
    }
    return &Instantiate(*prefab, parent);
}

SceneObject& Prefabs::Instantiate(const PrefabTemplate& prefab, SceneObject* parent) {
    detail::LifecycleHold hold;
    std::vector<PendingValues> pending;
    SceneObject& root = BuildNode(prefab.Root(), parent, prefab.Origin(), pending);
    PrefabContext context(root, prefab.Origin());
    for (const PendingValues& values : pending) {
        try {
            ComponentTypes::ReadValues(values.entry->type, *values.component, values.entry->values, context);
        } catch (const std::exception& error) {
            Log::Errorf("Prefabs: '{}': the values of '{}' on '{}' do not fit: {}", prefab.Origin(),
                        values.entry->type, values.component->Object().Name(), error.what());
        }
    }
    return root;
}

void Prefabs::ClearCache() {
    Cache().clear();
}

}  // namespace engine
