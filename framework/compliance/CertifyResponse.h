#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Reading the verification service's answer.
namespace certify_response {

// The body as a JSON object; nothing for any other JSON or for text that is not JSON.
std::optional<nlohmann::ordered_json> ObjectOf(std::string_view body);

// A JSON value's text as an integer: a number as it is written, a string by its contents.
// 0 when absent, not an integer or out of the 32-bit range.
std::int32_t GetInt(const nlohmann::ordered_json* value);

// A member's value as text: a string's contents, anything else as compact JSON; "" when absent.
std::string TextOf(const nlohmann::ordered_json& object, std::string_view member);

// What the game takes from an answer object: its "code", its "data" as text, and the whole answer
// as compact JSON text for the log.
struct Answer {
    std::int32_t code = 0;
    std::string data;
    std::string text;
};
Answer ReadAnswer(const nlohmann::ordered_json& object);

}  // namespace certify_response
}  // namespace corvane
