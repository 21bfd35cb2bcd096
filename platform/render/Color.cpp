/*
 * Converts colours to and from JSON; the templates let the plain and ordered JSON types share one
 * implementation.
 */
#include "platform/render/Color.h"

namespace engine {
namespace {

template <typename Json>
void WriteColor(Json& json, const Color& color) {
    json = Json::array({color.r, color.g, color.b, color.a});
}

template <typename Json>
void ReadColor(const Json& json, Color& color) {
    // The array form needs at least three elements, as at() throws on a missing one: [1, 0, 0]
    // reads as opaque red, while [1, 0] throws after red and green are already written.
    if (json.is_array()) {
        color.r = json.at(0).template get<float>();
        color.g = json.at(1).template get<float>();
        color.b = json.at(2).template get<float>();
        color.a = json.size() > 3 ? json.at(3).template get<float>() : 1.0f;
        return;
    }
    color.r = json.at("r").template get<float>();
    color.g = json.at("g").template get<float>();
    color.b = json.at("b").template get<float>();
    color.a = json.value("a", 1.0f);
}

}  // namespace

void to_json(nlohmann::json& json, const Color& color) {
    WriteColor(json, color);
}
void from_json(const nlohmann::json& json, Color& color) {
    ReadColor(json, color);
}
void to_json(nlohmann::ordered_json& json, const Color& color) {
    WriteColor(json, color);
}
void from_json(const nlohmann::ordered_json& json, Color& color) {
    ReadColor(json, color);
}

}  // namespace engine
