/*
 * Decides what the service answers to a request body, without any networking. Known people are
 * parsed from text beforehand; each body is then checked for its exact shape, matched against
 * them, and turned into a reply body plus a log note. Refusals and acceptances are built by the
 * same helper, so the answer style applies to both.
 */
#include "tools/verify-service/VerifyRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace verify_service {
namespace {

// Both the names and their order are compared with the request, so reordering this list changes
// which bodies are accepted.
constexpr std::array<std::string_view, 5> kMembers{"appKey", "name", "idNum", "ai", "userId"};

// Numbers of different length are unequal; "12x" equals "12X". The casts are needed because
// toupper is undefined for negative char values.
bool SameCardNumber(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

std::string Answer(int code, const std::string& data, const AnswerStyle& style) {
    if (style.notJson) {
        return "<html><body>verification is resting</body></html>";
    }
    // The ordered type keeps the members as inserted: code, data, msg.
    nlohmann::ordered_json answer;
    if (style.codeAsText) {
        answer["code"] = std::to_string(code);
    } else {
        answer["code"] = code;
    }
    answer["data"] = data;
    answer["msg"] = code == 1 ? "ok" : "refused";
    return answer.dump();
}

}  // namespace

std::optional<KnownPerson> ParseKnownPerson(std::string_view text) {
    // Splits at every comma and keeps empty parts: "A,1," gives three parts with an empty id,
    // which is then derived, while "A,1,P,Q" gives four and is refused.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[1].empty()) {
        return std::nullopt;
    }
    KnownPerson person{parts[0], parts[1], parts.size() == 3 ? parts[2] : ""};
    if (person.playerId.empty()) {
        // The min keeps the start from wrapping below zero: "123456" starts at 6 - 4 = 2 and gives
        // "player-3456", "12" starts at 0 and gives "player-12".
        person.playerId = "player-" + person.idNum.substr(person.idNum.size() -
                                                          std::min<std::size_t>(4, person.idNum.size()));
    }
    return person;
}

Verdict Verify(std::string_view requestBody, const std::vector<KnownPerson>& known,
               const AnswerStyle& style) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and is refused below.
    const auto request = nlohmann::ordered_json::parse(requestBody, nullptr, false);
    if (!request.is_object() || request.size() != kMembers.size()) {
        return {Answer(0, "", style), "refused: the body is not the request object"};
    }
    // The size check above keeps this counter inside kMembers. Once the loop ends, "name" and
    // "idNum" are sure to exist as texts, which the const lookups below need.
    std::size_t at = 0;
    for (const auto& [key, value] : request.items()) {
        if (key != kMembers[at++] || !value.is_string()) {
            return {Answer(0, "", style),
                    "refused: members are not appKey, name, idNum, ai, userId as texts"};
        }
    }
    const std::string name = request["name"].get<std::string>();
    const std::string idNum = request["idNum"].get<std::string>();
    // The first match wins when a pair is listed twice; the name must match byte for byte.
    auto person = std::ranges::find_if(known, [&](const KnownPerson& candidate) {
        return candidate.name == name && SameCardNumber(candidate.idNum, idNum);
    });
    if (person == known.end()) {
        return {Answer(0, "", style), "refused: not a known name and number"};
    }
    return {Answer(1, person->playerId, style), "accepted: " + person->playerId};
}

}  // namespace verify_service
