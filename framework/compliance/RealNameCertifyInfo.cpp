#include "framework/compliance/RealNameCertifyInfo.h"

namespace corvane {

void to_json(nlohmann::ordered_json& json, const RealNameCertifyInfo& info) {
    json = nlohmann::ordered_json::object();
    json["appKey"] = info.appKey;
    json["name"] = info.name;
    json["idNum"] = info.idNum;
    json["ai"] = info.ai;
    json["userId"] = info.userId;
}

std::string ToJsonText(const RealNameCertifyInfo& info) {
    // Replacement characters stand in for bytes that are not UTF-8, rather than an exception.
    return nlohmann::ordered_json(info).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace corvane
