/*
 * Turns property names into integer ids and keeps a material's colours and floats as short lists
 * of id and value pairs. Setters overwrite the entry of an id or append one, so an id occurs at
 * most once per list, and getters scan for it. FromJson goes through the same ids and setters, so
 * values from data and values set by code meet under one id. The name table is shared by all
 * materials and only grows.
 */
#include "platform/render/Material.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

// An id is the index of its name in `names`, and `ids` maps the name back to it, so both must grow
// together.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // deque: views of earlier names stay valid while it grows
};

// Built on the first call, so ids can be requested even while other statics are being initialised.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// The pointer leads into the vector and holds only until the next append to that list.
template <typename Value>
Value* Find(std::vector<std::pair<int, Value>>& values, int id) {
    auto found =
        std::find_if(values.begin(), values.end(), [id](const auto& entry) { return entry.first == id; });
    return found == values.end() ? nullptr : &found->second;
}

template <typename Value>
const Value* Find(const std::vector<std::pair<int, Value>>& values, int id) {
    auto found =
        std::find_if(values.begin(), values.end(), [id](const auto& entry) { return entry.first == id; });
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

int MaterialProperty::Id(std::string_view name) {
    PropertyNames& names = Names();
    std::string key(name);
    if (auto found = names.ids.find(key); found != names.ids.end()) {
        return found->second;
    }
    // Taken before the name is added: the first name gets 0, the second 1.
    int id = static_cast<int>(names.names.size());
    names.names.push_back(key);
    names.ids.emplace(std::move(key), id);
    return id;
}

// An id that was never handed out gives an empty view.
std::string_view MaterialProperty::Name(int id) {
    const PropertyNames& names = Names();
    if (id < 0 || id >= static_cast<int>(names.names.size())) {
        return {};
    }
    return names.names[static_cast<std::size_t>(id)];
}

void Material::SetColor(int propertyId, Color value) {
    if (Color* existing = Find(colors_, propertyId)) {
        *existing = value;
        return;
    }
    colors_.emplace_back(propertyId, value);
}

Color Material::GetColor(int propertyId, Color fallback) const {
    const Color* existing = Find(colors_, propertyId);
    return existing ? *existing : fallback;
}

bool Material::HasColor(int propertyId) const {
    return Find(colors_, propertyId) != nullptr;
}

void Material::SetFloat(int propertyId, float value) {
    if (float* existing = Find(floats_, propertyId)) {
        *existing = value;
        return;
    }
    floats_.emplace_back(propertyId, value);
}

float Material::GetFloat(int propertyId, float fallback) const {
    const float* existing = Find(floats_, propertyId);
    return existing ? *existing : fallback;
}

bool Material::HasFloat(int propertyId) const {
    return Find(floats_, propertyId) != nullptr;
}

Material Material::FromJson(const nlohmann::ordered_json& json) {
    Material material;
    std::string shading = json.value("shading", std::string("sprite"));
    // A missing key counts as "sprite", which is already the member's default, so only "water"
    // needs an assignment.
    if (shading == "water") {
        material.shading_ = Shading::Water;
    } else if (shading != "sprite") {
        Log::Warningf("[Material] unknown shading '{}', drawing as a sprite", shading);
    }
    // A name not seen before gets its id here, so a property that no drawing code reads is stored
    // without a warning.
    if (auto colors = json.find("colors"); colors != json.end()) {
        for (const auto& [name, value] : colors->items()) {
            material.SetColor(MaterialProperty::Id(name), value.get<Color>());
        }
    }
    if (auto floats = json.find("floats"); floats != json.end()) {
        for (const auto& [name, value] : floats->items()) {
            material.SetFloat(MaterialProperty::Id(name), value.get<float>());
        }
    }
    return material;
}

// The name is looked up on the first call only; later calls return the stored integer.
int Material::ColorId() {
    static const int id = MaterialProperty::Id("_Color");
    return id;
}

// `layer` indexes the array directly, so it must be 0 to 3.
int Material::LayerColorId(int layer) {
    static const int ids[4] = {MaterialProperty::Id("_Layer1Color"), MaterialProperty::Id("_Layer2Color"),
                               MaterialProperty::Id("_Layer3Color"), MaterialProperty::Id("_Layer4Color")};
    return ids[layer];
}

int Material::LayerAmountId(int layer) {
    static const int ids[4] = {MaterialProperty::Id("_Layer1Amount"), MaterialProperty::Id("_Layer2Amount"),
                               MaterialProperty::Id("_Layer3Amount"), MaterialProperty::Id("_Layer4Amount")};
    return ids[layer];
}

}  // namespace engine
