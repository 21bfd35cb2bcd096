#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace corvane {

// The body of a verification request. Its members go out in this order, by these names.
struct RealNameCertifyInfo {
    std::string appKey;
    std::string name;
    std::string idNum;
    std::string ai;
    std::string userId;
};

// Compact JSON, members in declaration order.
std::string ToJsonText(const RealNameCertifyInfo& info);
void to_json(nlohmann::ordered_json& json, const RealNameCertifyInfo& info);

}  // namespace corvane
