#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Prefab.h"

namespace engine::detail {

// The templates a template refers to, by resource path; throws std::runtime_error, saying why,
// when one cannot be had (missing, malformed, or referring back to a template being read).
using TemplateSource = std::function<std::shared_ptr<const PrefabTemplate>(std::string_view)>;

// The object tree a template file describes, references to other templates resolved: a node
// with "template" starts as a copy of that template's tree and then takes the node's own
// changes. Throws (nlohmann's errors or std::runtime_error) when the JSON is not such a tree.
PrefabNode ParsePrefabNode(const nlohmann::ordered_json& json, const TemplateSource& templates);

}  // namespace engine::detail
