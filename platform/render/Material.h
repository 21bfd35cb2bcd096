#pragma once

#include "platform/render/Color.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Names of material properties turned into small integer ids once, so per-frame code sets
// properties without comparing strings. Ids are stable for the run.
class MaterialProperty {
public:
    static int Id(std::string_view name);
    static std::string_view Name(int id);
};

// How a renderer draws with a material.
enum class Shading {
    Sprite,  // the sprite's texels times the renderer's colour times "_Color"
    Water,   // four layers of colour ("_Layer<k>Color") up to four heights ("_Layer<k>Amount")
};

// A small set of named colour and float properties. Every renderer owns its material, so setting
// a property affects that renderer alone. A property that was never set reads as its fallback.
class Material {
public:
    Material() = default;
    explicit Material(Shading shading) : shading_(shading) {}

    Shading GetShading() const { return shading_; }
    void SetShading(Shading shading) { shading_ = shading; }

    void SetColor(int propertyId, Color value);
    Color GetColor(int propertyId, Color fallback = Color::White()) const;
    bool HasColor(int propertyId) const;

    void SetFloat(int propertyId, float value);
    float GetFloat(int propertyId, float fallback = 0.0f) const;
    bool HasFloat(int propertyId) const;

    // JSON form: {"shading": "sprite"|"water", "colors": {"_Color": [r,g,b,a]}, "floats": {"_X": 1}}.
    static Material FromJson(const nlohmann::ordered_json& json);

    // The ids the drawing code reads.
    static int ColorId();
    static int LayerColorId(int layer);   // "_Layer1Color" .. "_Layer4Color" for layer 0..3
    static int LayerAmountId(int layer);  // "_Layer1Amount" .. "_Layer4Amount" for layer 0..3

private:
    Shading shading_ = Shading::Sprite;
    std::vector<std::pair<int, Color>> colors_;
    std::vector<std::pair<int, float>> floats_;
};

}  // namespace engine
