/*
 * Turns a reply body into plain values: ObjectOf filters out what is not a JSON object, and
 * ReadAnswer then takes the code and data from the object. An absent or null member becomes 0 or
 * empty text, so a caller cannot tell it from a real 0 or an empty string.
 */
#include "framework/compliance/CertifyResponse.h"

#include <charconv>

namespace corvane::certify_response {

std::optional<nlohmann::ordered_json> ObjectOf(std::string_view body) {
    // With exceptions off, a failed parse gives a discarded value, which is not an object and is
    // refused below.
    auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

std::int32_t GetInt(const nlohmann::ordered_json* value) {
    if (!value || value->is_null()) {
        return 0;
    }
    const std::string text =
        value->is_string() ? value->get<std::string>()
                           : value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12" gives 12, but 1.5 stops at the point and gives 0.
    return error == std::errc() && stop == end ? number : 0;
}

std::string TextOf(const nlohmann::ordered_json& object, std::string_view member) {
    auto found = object.find(member);
    if (found == object.end() || found->is_null()) {
        return "";
    }
    return found->is_string() ? found->get<std::string>()
                              : found->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Answer ReadAnswer(const nlohmann::ordered_json& object) {
    Answer answer;
    const auto code = object.find("code");
    answer.code = GetInt(code == object.end() ? nullptr : &*code);
    answer.data = TextOf(object, "data");
    answer.text = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return answer;
}

}  // namespace corvane::certify_response
