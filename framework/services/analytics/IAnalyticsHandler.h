#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// What the analytics façade forwards to: the publisher's SDK or the logging stand-in.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;

    virtual void Init() = 0;
    virtual void Signin(std::int32_t day) = 0;
    virtual void OnLevelStart(std::string_view levelId, std::string_view scene) = 0;
    virtual void OnLevelGiveUp(std::string_view levelId, std::string_view scene) = 0;
    virtual void OnLevelWin(std::string_view levelId, std::string_view scene) = 0;
    virtual void OnRVButtonShow(std::string_view sceneId) = 0;
    virtual void OnRVButtonClick(std::string_view sceneId) = 0;
};

}  // namespace corvane
