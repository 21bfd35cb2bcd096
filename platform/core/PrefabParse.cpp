#include "platform/core/PrefabParse.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::detail {
namespace {

using Json = nlohmann::ordered_json;

// A node below a template's root as the child indices leading to it. Indices, unlike names and
// addresses, stay valid while the changes rename nodes and add children.
using NodePath = std::vector<std::size_t>;

NodePath PathOf(const PrefabNode& root, std::string_view path, std::string_view templatePath) {
    NodePath indices;
    const PrefabNode* at = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        std::size_t index = 0;
        while (index < at->children.size() && at->children[index].name != name) {
            ++index;
        }
        if (index == at->children.size()) {
            throw std::runtime_error("the template '" + std::string(templatePath) + "' has no '" +
                                     std::string(name) + "' to change");
        }
        indices.push_back(index);
        at = &at->children[index];
    }
    return indices;
}

PrefabNode& NodeAt(PrefabNode& root, const NodePath& path) {
    PrefabNode* at = &root;
    for (std::size_t index : path) {
        at = &at->children[index];
    }
    return *at;
}

void ReadTransform(PrefabNode& node, const Json& transform) {
    if (auto position = transform.find("position"); position != transform.end()) {
        node.position = JsonToVec3(*position, glm::vec3(0.0f));
    }
    if (auto rotation = transform.find("rotation"); rotation != transform.end()) {
        node.eulerAngles =
            rotation->is_number() ? glm::vec3(0, 0, rotation->get<float>()) : JsonToVec3(*rotation);
    }
    if (auto scale = transform.find("scale"); scale != transform.end()) {
        node.scale = JsonToVec3(*scale, glm::vec3(1.0f));
    }
}

// {"Image": {"sprite": ...}}: each member given replaces the one of the node's component of that
// type; the component's other members stay as the template has them.
void ChangeValues(PrefabNode& node, const Json& values) {
    for (const auto& item : values.items()) {
        const std::string& type = item.key();
        auto component =
            std::find_if(node.components.begin(), node.components.end(),
                         [&type](const PrefabNode::ComponentEntry& entry) { return entry.type == type; });
        if (component == node.components.end()) {
            throw std::runtime_error("'" + node.name + "' has no " + type + " whose values could change");
        }
        component->values.update(item.value());
    }
}

// What a node of a file says about itself, on top of what it already is: nothing for a node of
// its own, the referenced template's tree for a reference.
void ApplyChanges(PrefabNode& node, const Json& json, const TemplateSource& templates) {
    if (auto name = json.find("name"); name != json.end()) {
        node.name = name->get<std::string>();
    }
    node.active = json.value("active", node.active);
    if (auto transform = json.find("transform"); transform != json.end()) {
        ReadTransform(node, *transform);
    }
    if (auto values = json.find("values"); values != json.end()) {
        ChangeValues(node, *values);
    }
    if (auto components = json.find("components"); components != json.end()) {
        for (const Json& entry : *components) {
            node.components.push_back({entry.at("type").get<std::string>(), entry.value("enabled", true),
                                       entry.value("values", Json::object())});
        }
    }
    if (auto children = json.find("children"); children != json.end()) {
        for (const Json& child : *children) {
            node.children.push_back(ParsePrefabNode(child, templates));
        }
    }
}

}  // namespace

PrefabNode ParsePrefabNode(const Json& json, const TemplateSource& templates) {
    const auto reference = json.find("template");
    if (reference == json.end()) {
        PrefabNode node;
        node.name = json.at("name").get<std::string>();
        ApplyChanges(node, json, templates);
        return node;
    }
    const std::string templatePath = reference->get<std::string>();
    const std::shared_ptr<const PrefabTemplate> base = templates(templatePath);
    if (!base) {
        throw std::runtime_error("the template '" + templatePath + "' it refers to cannot be read");
    }
    PrefabNode node = base->Root();
    node.fromTemplate = templatePath;
    // Paths name the template's own nodes, so they are found before anything is renamed or added.
    std::vector<std::pair<NodePath, const Json*>> overrides;
    if (auto found = json.find("overrides"); found != json.end()) {
        for (const auto& item : found->items()) {
            overrides.emplace_back(PathOf(node, item.key(), templatePath), &item.value());
        }
    }
    ApplyChanges(node, json, templates);
    for (const auto& [path, changes] : overrides) {
        ApplyChanges(NodeAt(node, path), *changes, templates);
    }
    return node;
}

}  // namespace engine::detail
