/*
 * Turns JSON templates into cached node trees and copies those trees into the scene. Load parses a
 * template once; a reference inside it comes back through ReferencedTemplate to Load, with a stack
 * of the paths being read to catch loops. Instantiate works in two steps under a lifecycle hold:
 * BuildNode makes the objects and components and queues their values, then the values are read
 * once the objects their paths may name exist. Creation hooks can run only after that, when the
 * hold ends.
 */
#include "platform/core/Prefab.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/PrefabParse.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A null entry marks a template that could not be loaded. The transparent std::less<> lets find
// take a string_view without building a string.
std::map<std::string, std::shared_ptr<const PrefabTemplate>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const PrefabTemplate>, std::less<>>;
    return *cache;
}

// The templates being read right now, innermost last: a reference to one of them is a loop.
std::vector<std::string>& TemplatesBeingRead() {
    static auto* reading = new std::vector<std::string>;
    return *reading;
}

// Keeps a path on the stack for the length of a scope, so it is removed even if parsing throws.
class ReadingTemplate {
public:
    explicit ReadingTemplate(std::string_view resourcePath) {
        TemplatesBeingRead().emplace_back(resourcePath);
    }
    ~ReadingTemplate() { TemplatesBeingRead().pop_back(); }
    ReadingTemplate(const ReadingTemplate&) = delete;
    ReadingTemplate& operator=(const ReadingTemplate&) = delete;
};

std::shared_ptr<const PrefabTemplate> ReferencedTemplate(std::string_view resourcePath) {
    const auto& reading = TemplatesBeingRead();
    // Must come before Load, since a template being read is not in the cache yet and would be read
    // again without end. If A refers to B and B to A, the stack holds A, B when A is asked for
    // again: this throws, B becomes null, and the reference to B then makes A null as well.
    if (std::find(reading.begin(), reading.end(), resourcePath) != reading.end()) {
        throw std::runtime_error("the template '" + std::string(resourcePath) + "' refers back to itself");
    }
    auto prefab = Prefabs::Load(resourcePath);
    if (!prefab) {
        throw std::runtime_error("the template '" + std::string(resourcePath) +
                                 "' it refers to cannot be read");
    }
    return prefab;
}

// Whose paths a component's values use: the root of the template its node came from.
struct ValueScope {
    SceneObject* root;
    std::string_view origin;
};

// Points into the template's node tree, so the template must outlive the list.
struct PendingValues {
    Component* component;
    const PrefabNode::ComponentEntry* entry;
    ValueScope scope;
};

SceneObject& BuildNode(const PrefabNode& node, SceneObject* parent, ValueScope scope,
                       std::vector<PendingValues>& pending) {
    SceneObject& object = SceneObject::Create(node.name, parent);
    // The scope is passed by value, so a change made here reaches this node's subtree but not its
    // siblings. When a page contains a copied button, values in the button's subtree lead from the
    // button, while the page's own values lead from the page root.
    if (!node.fromTemplate.empty()) {
        scope = ValueScope{&object, node.fromTemplate};
    } else if (!scope.root) {
        scope.root = &object;
    }
    const std::string_view origin = scope.origin;
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.eulerAngles);
    transform.SetLocalScale(node.scale);
    object.SetActive(node.active);
    for (const auto& entry : node.components) {
        Component* component = ComponentTypes::Add(entry.type, object);
        // Only the unknown component is dropped; the node, its other components and its children
        // are still built.
        if (!component) {
            Log::Errorf("Prefabs: '{}' uses the unknown component type '{}' (on '{}')", origin, entry.type,
                        node.name);
            continue;
        }
        component->SetEnabled(entry.enabled);
        pending.push_back({component, &entry, scope});
    }
    for (const auto& child : node.children) {
        BuildNode(child, &object, scope, pending);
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
    // A missing z comes from the fallback: [2, 2] gives z = 1 when a scale is read with a fallback
    // of ones, and z = 0 with the default fallback.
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
    // A missing alpha is 1, whatever the fallback's alpha; [1, 0, 0] gives (1, 0, 0, 1). Values
    // are not clamped.
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
            json.size() == 4 ? json[3].get<float>() : 1.0f};
}

std::shared_ptr<const PrefabTemplate> PrefabTemplate::FromJson(const Json& json, std::string_view origin) {
    try {
        auto prefab = std::make_shared<PrefabTemplate>();
        // References are resolved while parsing, so a failure in one arrives here as an exception
        // and makes this whole template null.
        prefab->root_ = detail::ParsePrefabNode(json, ReferencedTemplate);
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
    // A value that is not a string gives nullptr without a log entry, unlike a path that leads
    // nowhere.
    if (!path.is_string()) {
        return nullptr;
    }
    return Find(std::string_view(path.get_ref<const std::string&>()));
}

std::shared_ptr<const PrefabTemplate> Prefabs::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    // A hit may be null, for a template that failed before; the caller gets it without another
    // error.
    if (auto found = cache.find(resourcePath); found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<const PrefabTemplate> prefab;
    if (auto json = ConfigAssets::LoadJson(resourcePath)) {
        const ReadingTemplate reading(resourcePath);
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
    // Declared first so that it is destroyed last, after the values are set. If an outer hold is
    // open, creation waits for that one instead.
    detail::LifecycleHold hold;
    std::vector<PendingValues> pending;
    SceneObject& root = BuildNode(prefab.Root(), parent, ValueScope{nullptr, prefab.Origin()}, pending);
    for (const PendingValues& values : pending) {
        const PrefabContext context(*values.scope.root, values.scope.origin);
        // A component whose values fail stays on its object, and the remaining ones still get
        // theirs.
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
    // Forgets remembered failures too, so the next Load tries them again. Templates still held
    // through a shared_ptr stay alive.
    Cache().clear();
}

}  // namespace engine
