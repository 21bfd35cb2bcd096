#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

// A template object: an object tree with components and their values, copied into the scene by
// Prefabs::Instantiate. Templates live in assets/Resources/<path>.json:
//
//     { "name": "Bottle", "active": true,
//       "transform": { "position": [0, 1, 0], "rotation": [0, 0, 15], "scale": [1, 1, 1] },
//       "components": [ { "type": "BottleController", "enabled": true,
//                         "values": { "moveDuration": 0.5, "topLeftPivot": "Glass/TopLeft" } } ],
//       "children": [ { "name": "Glass", "children": [ { "name": "TopLeft" } ] } ] }
//
// Everything but "name" is optional ("rotation" may also be a single z angle). Component types
// come from ComponentTypes; an unknown type is logged and left out.
//
// A node may be another template, so that parts used on many pages (a button, a caption) are
// written once. The node starts as a copy of that template's tree, name and all, and then takes
// its changes:
//
//     { "template": "Pages/Parts/AidButton", "name": "btnUndo",
//       "values": { "RectPlacement": { "anchoredPosition": [0, 150] } },
//       "overrides": { "icon": { "name": "undoIconImage",
//                                "values": { "Image": { "sprite": "Sprites/icons/icon_undo" } } } },
//       "components": [ ... ], "children": [ ... ] }
//
// "name", "active" and "transform" replace the template root's; "values" changes members of the
// root's components by type, member by member; "components" and "children" are added after the
// template's own. "overrides" makes the same changes to nodes inside the template, by their path
// in it ("caption", "badge/count"). Inside a referenced template, paths in component values
// lead from where the template is used, so a part works the same on every page; they follow
// the names of the copy, so a node such a path leads to keeps its name. A reference
// that cannot be resolved (no such template, a path or component it lacks, a template that
// refers back to itself) makes the whole template unreadable, with an error saying why.
struct PrefabNode {
    struct ComponentEntry {
        std::string type;
        bool enabled = true;
        nlohmann::ordered_json values;
    };
    std::string name;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::vec3 eulerAngles{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentEntry> components;
    std::vector<PrefabNode> children;
    // The template this node is a copy of ("" for a node written out in place): paths in the
    // values below it lead from here.
    std::string fromTemplate;
};

class PrefabTemplate {
public:
    // Nothing (with an error naming `origin`) when the JSON does not describe an object tree.
    static std::shared_ptr<const PrefabTemplate> FromJson(const nlohmann::ordered_json& json,
                                                          std::string_view origin);
    const PrefabNode& Root() const { return root_; }
    const std::string& Origin() const { return origin_; }

private:
    PrefabNode root_;
    std::string origin_;
};

// What a component's value reader sees while its prefab is being copied: the copy's root, so
// that references to other objects of the tree can be given as paths.
class PrefabContext {
public:
    PrefabContext(SceneObject& root, std::string_view origin) : root_(root), origin_(origin) {}
    SceneObject& Root() const { return root_; }
    std::string_view Origin() const { return origin_; }
    // An object by path from the root ("" is the root); a missing one is logged.
    SceneObject* Find(std::string_view path) const;
    SceneObject* Find(const nlohmann::ordered_json& path) const;
    template <typename T>
    T* FindComponent(const nlohmann::ordered_json& path) const {
        SceneObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    SceneObject& root_;
    std::string_view origin_;
};

// [x, y] or [x, y, z]; `fallback` for anything else.
glm::vec3 JsonToVec3(const nlohmann::ordered_json& json, glm::vec3 fallback = glm::vec3(0.0f));
// [r, g, b] or [r, g, b, a] in 0..1; `fallback` for anything else.
glm::vec4 JsonToColor(const nlohmann::ordered_json& json, glm::vec4 fallback = glm::vec4(1.0f));

class Prefabs {
public:
    // The template at a resource path, parsed once and kept; nothing when missing or malformed.
    static std::shared_ptr<const PrefabTemplate> Load(std::string_view resourcePath);
    // A copy of the template as a new root of the current scene, or as a child of `parent`
    // keeping the template's local placement. Its components are created once the whole copy
    // is built and its values are set. nullptr (with an error) when there is no such template.
    static SceneObject* Instantiate(std::string_view resourcePath, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const PrefabTemplate& prefab, SceneObject* parent = nullptr);
    static void ClearCache();
};

}  // namespace engine
