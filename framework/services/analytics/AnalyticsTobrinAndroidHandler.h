/*
 * Declares the analytics handler that talks to the host activity. It implements IAnalyticsHandler
 * for AnalyticsManager and adds further events that the interface lacks. Those have to be called
 * on this class itself, since AnalyticsManager::CurrentHandler hands out only the interface.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/services/StringDictionary.h"
#include "framework/services/analytics/AnalyticsSDK.h"
#include "framework/services/analytics/IAnalyticsHandler.h"
#include "platform/bridge/JavaClass.h"

namespace corvane {

// Level analytics through the publisher's SDK. Reward-button reports only go to the log.
class AnalyticsTobrinAndroidHandler : public Singleton<AnalyticsTobrinAndroidHandler>,
                                      public IAnalyticsHandler {
public:
    static constexpr std::string_view kTypeName = "AnalyticsTobrinAndroidHandler";

    void Init() override;
    void Signin(std::int32_t day) override;
    void OnLevelStart(std::string_view levelId, std::string_view scene) override;
    void OnLevelGiveUp(std::string_view levelId, std::string_view scene) override;
    void OnLevelWin(std::string_view levelId, std::string_view scene) override;
    void OnRVButtonShow(std::string_view sceneId) override;
    void OnRVButtonClick(std::string_view sceneId) override;

    // From here on the public methods are not part of IAnalyticsHandler. Calls to them do not pass
    // through AnalyticsManager, so they are neither kept for its dump nor checked for an empty id.
    virtual void OnUserLv(std::int32_t lv);
    virtual void OnUnlockLevel(std::string_view levelId, std::string_view scene);
    virtual void OnLevelFailed(std::string_view levelId, std::string_view scene);
    virtual void OnCustomEvent(std::string_view eventId, AnalyticsSDK sdk);
    // Sent only for Default and Tobrin, the back-ends the SDK reaches.
    virtual void OnCustomEvent(std::string_view eventId, std::string_view key, std::string_view value,
                               AnalyticsSDK sdk);
    // Follows the same back-end rule as the overload above; an empty dictionary is sent as an
    // empty map.
    virtual void OnCustomEvent(std::string_view eventId, const StringDictionary& param, AnalyticsSDK sdk);

private:
    bool IsAgreePolicy();

    // Static, so it belongs to the class and not to the instance; it stays a default-constructed
    // JavaClass until Init assigns it.
    static inline engine::JavaClass mainActivity;
};

}  // namespace corvane
