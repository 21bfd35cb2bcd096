#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bridge/JavaRuntime.h"
#include "platform/bridge/desktop/DesktopSdkHostConfig.h"
#include "platform/bridge/desktop/SdkHostView.h"
#include "platform/core/FrameSystems.h"

namespace engine {

// The publisher's SDK as the desktop build meets it: the static methods of the host activity
// "com.velmor.MainActivity", answered the way the SDK is described to behave.
// - Ads load for adLoadSeconds of real time after their Load call and after each showing, then
//   report ready (while the ads are set ready at all).
// - "ShowRewardVideo" plays the video overlay for rewardVideoSeconds of real time; watched to the
//   end, the host posts "OnRewardVideoWatched" to the configured object, which the game receives
//   between two frames; closed early, nothing follows. "ShowFullScreenVideo" shows the
//   interstitial overlay (closable, gone by itself after interstitialSeconds); the banner is an
//   overlay strip at the top or bottom edge.
// - Level and custom analytics calls are appended to analytics.jsonl in the data folder.
// - Remote switches and values come from the configuration; "ExitGame" ends the run.
// Main thread only.
class DesktopSdkHost : public detail::JavaClassPeer {
public:
    static constexpr std::string_view kClassName = "com.velmor.MainActivity";

    // The host of the run, made on first use from the configuration asset.
    static const std::shared_ptr<DesktopSdkHost>& Shared();

    DesktopSdkHost();
    ~DesktopSdkHost() override;

    // Unknown methods and arguments that do not fit log an error and give nothing.
    JavaResult CallStatic(std::string_view method, std::span<const JavaArgument> args) override;

    // Testers' and scripts' control over the ads.
    bool AdsReady() const { return config_.adsReady; }
    void SetAdsReady(bool ready);
    RewardVideoOutcome RewardVideo() const { return config_.rewardVideo; }
    void SetRewardVideoOutcome(RewardVideoOutcome outcome);

    // The player's side of the overlays.
    bool IsRewardVideoPlaying() const { return rewardVideo_.has_value(); }
    // The video's close button: the video ends without reward.
    void CloseRewardVideo();
    bool IsInterstitialShowing() const { return interstitial_.has_value(); }
    void CloseInterstitial();
    // "Bottom" or "Top" while a banner is up.
    std::optional<std::string> BannerPosition() const { return banner_; }
    bool IsNativeAdShown() const { return nativeAdShown_; }

    // What the player was shown this run, by kind, each the scene ids oldest first (the last
    // ShownLimit of them). What a tester checks that the SDK really received, rather than what
    // the game meant to ask.
    struct ShownRecord {
        std::deque<std::string> interstitials;
        std::deque<std::string> rewardVideosWatched;
        std::deque<std::string> rewardVideosClosedEarly;
        std::deque<std::string> banners;  // "BannerMain Bottom"
        int storePages = 0;
        int userCentres = 0;
    };
    static constexpr std::size_t ShownLimit = 100;
    const ShownRecord& Shown() const { return shown_; }
    // The "sdkHost" section of the state dump: the overlays up now and what was shown.
    nlohmann::ordered_json DumpJson() const;

    // Advances the playing video and the interstitial on real time; run once a frame.
    void Update();

    // nullptr goes back to the overlays made from the "SdkHostOverlay" template.
    void SetView(std::unique_ptr<SdkHostView> view);
    // A fresh start with the configuration read again, no ad loaded or shown (tests).
    void Reset();

private:
    struct Loader {
        bool requested = false;
        double readyAt = 0;
    };
    struct Showing {
        std::string sceneId;
        double since = 0;
    };
    using Method = JavaResult (DesktopSdkHost::*)(std::span<const JavaArgument>);
    struct MethodEntry {
        std::string_view name;
        Method call;
    };
    static const std::span<const MethodEntry> Methods();

    bool IsLoaded(const Loader& loader) const;
    void StartLoading(Loader& loader);
    SdkHostView* View();
    void FinishRewardVideo();
    void PayRewardVideo(const std::string& sceneId);
    static void NoteShown(std::deque<std::string>& kind, std::string sceneId);

    JavaResult LoadInterstitial(std::span<const JavaArgument> args);
    JavaResult LoadRewardVideo(std::span<const JavaArgument> args);
    JavaResult LoadFullScreenVideo(std::span<const JavaArgument> args);
    JavaResult LoadNativeAd(std::span<const JavaArgument> args);
    JavaResult IsRewardVideoReady(std::span<const JavaArgument> args);
    JavaResult IsRewardVideoSwitchON(std::span<const JavaArgument> args);
    JavaResult ShowRewardVideo(std::span<const JavaArgument> args);
    JavaResult IsFullScreenVideoReady(std::span<const JavaArgument> args);
    JavaResult ShowFullScreenVideo(std::span<const JavaArgument> args);
    JavaResult ShowBanner(std::span<const JavaArgument> args);
    JavaResult HideBanner(std::span<const JavaArgument> args);
    JavaResult IsNativeAdReady(std::span<const JavaArgument> args);
    JavaResult ShowNativeAd(std::span<const JavaArgument> args);
    JavaResult HideNativeAd(std::span<const JavaArgument> args);
    JavaResult OnLevelStart(std::span<const JavaArgument> args);
    JavaResult OnLevelGiveUp(std::span<const JavaArgument> args);
    JavaResult OnLevelFinish(std::span<const JavaArgument> args);
    JavaResult OnLevelFailed(std::span<const JavaArgument> args);
    JavaResult OnUnlockLevel(std::span<const JavaArgument> args);
    JavaResult CustomEvent(std::span<const JavaArgument> args);
    JavaResult CustomEventWithParams(std::span<const JavaArgument> args);
    JavaResult IsAgreePolicy(std::span<const JavaArgument> args);
    JavaResult GetBool(std::span<const JavaArgument> args);
    JavaResult GetSwitchState(std::span<const JavaArgument> args);
    JavaResult GetString(std::span<const JavaArgument> args);
    JavaResult GetInt(std::span<const JavaArgument> args);
    JavaResult GetFloat(std::span<const JavaArgument> args);
    JavaResult GetProductName(std::span<const JavaArgument> args);
    JavaResult GetChannelName(std::span<const JavaArgument> args);
    JavaResult GotoMarket(std::span<const JavaArgument> args);
    JavaResult ShowUserCenter(std::span<const JavaArgument> args);
    JavaResult ExitGame(std::span<const JavaArgument> args);

    JavaResult LevelReport(std::string_view call, std::span<const JavaArgument> args, bool withScene);

    DesktopSdkHostConfig config_;
    Loader interstitialLoader_;
    Loader fullScreenLoader_;
    Loader rewardLoader_;
    Loader nativeLoader_;
    std::optional<Showing> rewardVideo_;
    std::optional<Showing> interstitial_;
    std::optional<std::string> banner_;
    bool nativeAdShown_ = false;
    ShownRecord shown_;
    std::unique_ptr<SdkHostView> view_;
    FrameHook tick_;
};

}  // namespace engine
