#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verify_service {

// One person the stand-in service knows: a name, a card number and the player id it gives.
struct KnownPerson {
    std::string name;
    std::string idNum;
    std::string playerId;
};

// "NAME,IDNUM" or "NAME,IDNUM,PLAYERID"; nothing when it is not of that form. Without a player
// id the person gets "player-" and the last four characters of the number.
std::optional<KnownPerson> ParseKnownPerson(std::string_view text);

// How the service answers, set on its command line.
struct AnswerStyle {
    bool codeAsText = false;  // "code": "1" rather than 1
    bool notJson = false;     // a body that is not JSON at all
};

// What the service makes of one request body: the HTTP body to send back and a line for its own
// output that says why (with no personal data in it).
struct Verdict {
    std::string body;
    std::string note;
};

// The verification as the publisher's service does it: the request must be the game's JSON
// object with "appKey", "name", "idNum", "ai" and "userId" in that order, all texts; its name and
// number must be a known pair (the number's check character in either case). Accepted: code 1
// with the player id as "data"; anything else: code 0.
Verdict Verify(std::string_view requestBody, const std::vector<KnownPerson>& known, const AnswerStyle& style);

}  // namespace verify_service
