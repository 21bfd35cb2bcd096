#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "framework/services/BoundHandler.h"
#include "framework/services/ads/BannerPos.h"
#include "framework/services/ads/IAdsHandler.h"

namespace corvane {

// The game's one way to ask for ads, by placement (an AdKeyConfig key and an AdSceneConfig
// scene id; note the key comes first here and second at the handler). Applies the ad-free
// switches, shows the one-second notice before interstitials and remembers whether a reward
// video was asked for since the last level end. Every call to the handler is skipped while none
// is bound. Main thread only.
class AdsManager {
public:
    using AdVideoCallback = IAdsHandler::AdVideoCallback;
    static constexpr std::string_view ConsoleSectionName = "AdsManager";

    // Resets the daily counters on the first start of a day, binds the SDK-backed handler (the
    // stand-in with `--services dummy`) and starts it, adds the console section in console builds.
    static void Init();
    // The same with a handler of the caller's choice (tests).
    template <typename Handler>
    requires std::derived_from<Handler, engine::Component> && std::derived_from<Handler, IAdsHandler>
    static void InitWith(Handler& handler) {
        ResetDailyCounters();
        Bound().Bind(handler);
        Start();
    }

    static void ShowSplash();
    static void ShowBanner(std::string_view adKey, std::string_view sceneId, BannerPos bannerPos);
    static void HideBanner();
    static bool IsInterVideoReady();
    static bool IsRewardVideoReady();
    // With showTips the interstitial follows the notice; without, it is asked for at once.
    static void ShowInterVideo(std::string_view adKey, std::string_view sceneId, bool showTips);
    // The callback runs once, when the video was watched to the end, or at once while all ads are
    // hidden. A refused or unfinished video never runs it.
    static void ShowRewardVideo(std::string_view adKey, std::string_view sceneId,
                                AdVideoCallback adVideoCallback);
    // Draws the testers' section into the console's current window.
    static void RegisterGMHelper();

    // Banner, interstitial and reward ads off; a reward request then pays at once. Memory only.
    static bool HideAllAds();
    static void SetHideAllAds(bool hide);
    // Banner and interstitial ads off; reward videos still play. Kept in the settings.
    static bool IsAdFree();
    static void SetIsAdFree(bool adFree);
    static bool IsRewardVideoPlayed();
    static void SetIsRewardVideoPlayed(bool played);
    static std::int32_t TodayInterVideoShowTimes();
    static void SetTodayInterVideoShowTimes(std::int32_t times);
    static std::int32_t TodayRewardVideoShowTimes();
    static void SetTodayRewardVideoShowTimes(std::int32_t times);

    // The bound handler, or nullptr.
    static IAdsHandler* CurrentHandler();

    // Unbound, switches and notice forgotten: the state at the start of a run (tests).
    static void ResetForTests();

private:
    static BoundHandler<IAdsHandler>& Bound();
    static void ResetDailyCounters();
    static void Start();
    static void ShowInterVideoAfterTips(std::string_view adKey, std::string_view sceneId);
};

}  // namespace corvane
