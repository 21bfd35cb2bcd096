/*
 * Answers the game's bridge calls by name. CallStatic looks the method up in a table and runs a
 * handler that checks its arguments, then reads the configuration, changes ad state or writes to
 * the analytics journal. A reward or full-screen ad goes through a cycle: a Loader is started,
 * becomes ready by the clock, is used up by the Show call, and is started again when the showing
 * ends. Update moves running overlays forward each frame, and the close buttons enter the same
 * cycle through the Close methods. The view is made when something is first shown and holds none
 * of the state the answers depend on.
 */
#include "platform/bridge/desktop/DesktopSdkHost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/bridge/HostMessages.h"
#include "platform/bridge/desktop/AnalyticsJournal.h"
#include "platform/bridge/desktop/DesktopHashMap.h"
#include "platform/bridge/desktop/PrefabSdkHostView.h"
#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"

namespace engine {
namespace {

using Args = std::span<const JavaArgument>;

// Every deadline here is measured on this one clock, so readyAt and since can be compared with it
// directly.
double Now() {
    return Clock::RealTimeSinceStartup();
}

// The arguments as texts, when there are exactly `count` of them and all are text.
std::optional<std::vector<std::string>> Texts(std::string_view method, Args args, std::size_t count) {
    // With a count of 0 and no arguments, all_of holds for the empty range, so the result is an
    // empty vector inside a filled optional. NoArguments relies on that to tell a fitting call
    // from a rejected one.
    if (args.size() != count ||
        !std::ranges::all_of(args, [](const JavaArgument& arg) { return arg.Text(); })) {
        Log::Errorf("[DesktopHost] {} takes {} string argument(s), got {}", method, count, args.size());
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const JavaArgument& arg : args) {
        texts.push_back(*arg.Text());
    }
    return texts;
}

bool NoArguments(std::string_view method, Args args) {
    return Texts(method, args, 0).has_value();
}

// The type of the fallback decides the type returned, so callers pass exactly the type the Java
// getter should answer with. The value is returned as a copy and does not depend on the map
// afterwards.
template <typename Map, typename Value>
Value Lookup(const Map& values, const std::string& key, Value fallback) {
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

const std::shared_ptr<DesktopSdkHost>& DesktopSdkHost::Shared() {
    static const std::shared_ptr<DesktopSdkHost> host = std::make_shared<DesktopSdkHost>();
    return host;
}

// The callback holds a plain pointer to this host, so it must not run once the host is gone. tick_
// is the last member declared and is therefore destroyed first, while the state Update uses still
// exists.
DesktopSdkHost::DesktopSdkHost() : config_(DesktopSdkHostConfig::Load()) {
    tick_ = FrameSystems::Add(FramePhase::Frame, [this] { Update(); });
}

DesktopSdkHost::~DesktopSdkHost() = default;

// The span points into a static array, so it stays valid for the whole run. A new bridge method
// needs an entry here as well as its handler; without one CallStatic reports it as unknown.
const std::span<const DesktopSdkHost::MethodEntry> DesktopSdkHost::Methods() {
    static constexpr std::array kMethods{
        MethodEntry{"LoadInterstitial", &DesktopSdkHost::LoadInterstitial},
        MethodEntry{"LoadRewardVideo", &DesktopSdkHost::LoadRewardVideo},
        MethodEntry{"LoadFullScreenVideo", &DesktopSdkHost::LoadFullScreenVideo},
        MethodEntry{"LoadNativeAd", &DesktopSdkHost::LoadNativeAd},
        MethodEntry{"IsRewardVideoReady", &DesktopSdkHost::IsRewardVideoReady},
        MethodEntry{"IsRewardVideoSwitchON", &DesktopSdkHost::IsRewardVideoSwitchON},
        MethodEntry{"ShowRewardVideo", &DesktopSdkHost::ShowRewardVideo},
        MethodEntry{"IsFullScreenVideoReady", &DesktopSdkHost::IsFullScreenVideoReady},
        MethodEntry{"ShowFullScreenVideo", &DesktopSdkHost::ShowFullScreenVideo},
        MethodEntry{"ShowBanner", &DesktopSdkHost::ShowBanner},
        MethodEntry{"HideBanner", &DesktopSdkHost::HideBanner},
        MethodEntry{"IsNativeAdReady", &DesktopSdkHost::IsNativeAdReady},
        MethodEntry{"ShowNativeAd", &DesktopSdkHost::ShowNativeAd},
        MethodEntry{"HideNativeAd", &DesktopSdkHost::HideNativeAd},
        MethodEntry{"OnLevelStart", &DesktopSdkHost::OnLevelStart},
        MethodEntry{"OnLevelGiveUp", &DesktopSdkHost::OnLevelGiveUp},
        MethodEntry{"OnLevelFinish", &DesktopSdkHost::OnLevelFinish},
        MethodEntry{"OnLevelFailed", &DesktopSdkHost::OnLevelFailed},
        MethodEntry{"OnUnlockLevel", &DesktopSdkHost::OnUnlockLevel},
        MethodEntry{"CustomEvent", &DesktopSdkHost::CustomEvent},
        MethodEntry{"CustomEventWithParams", &DesktopSdkHost::CustomEventWithParams},
        MethodEntry{"IsAgreePolicy", &DesktopSdkHost::IsAgreePolicy},
        MethodEntry{"GetBool", &DesktopSdkHost::GetBool},
        MethodEntry{"GetSwitchState", &DesktopSdkHost::GetSwitchState},
        MethodEntry{"GetString", &DesktopSdkHost::GetString},
        MethodEntry{"GetInt", &DesktopSdkHost::GetInt},
        MethodEntry{"GetFloat", &DesktopSdkHost::GetFloat},
        MethodEntry{"GetProductName", &DesktopSdkHost::GetProductName},
        MethodEntry{"GetChannelName", &DesktopSdkHost::GetChannelName},
        MethodEntry{"GotoMarket", &DesktopSdkHost::GotoMarket},
        MethodEntry{"ShowUserCenter", &DesktopSdkHost::ShowUserCenter},
        MethodEntry{"ExitGame", &DesktopSdkHost::ExitGame},
    };
    return kMethods;
}

JavaResult DesktopSdkHost::CallStatic(std::string_view method, std::span<const JavaArgument> args) {
    auto methods = Methods();
    // Names are compared exactly, including case, so the table must spell them as the game does,
    // such as "IsRewardVideoSwitchON".
    auto found = std::ranges::find(methods, method, &MethodEntry::name);
    if (found == methods.end()) {
        Log::Errorf("[DesktopHost] {} has no static method {}", kClassName, method);
        return {};
    }
    return (this->*found->call)(args);
}

// Changes the flag alone. The loaders keep their request and deadline, so an ad whose load time
// passed while ads were off is ready as soon as they are turned on again. An overlay already up
// carries on.
void DesktopSdkHost::SetAdsReady(bool ready) {
    config_.adsReady = ready;
    Log::Infof("[DesktopHost] ads {}", ready ? "load and report ready" : "never report ready");
}

// Takes effect at the next Show call; a video already playing runs on. Interstitials follow the
// same setting, since ShowFullScreenVideo tests it too.
void DesktopSdkHost::SetRewardVideoOutcome(RewardVideoOutcome outcome) {
    config_.rewardVideo = outcome;
    Log::Infof("[DesktopHost] reward videos: {}", RewardVideoOutcomeName(outcome));
}

// Ends the showing without posting to the game, which is what separates it from FinishRewardVideo.
// Without a playing video it does nothing, so a late call neither adds a record nor restarts the
// loader.
void DesktopSdkHost::CloseRewardVideo() {
    if (!rewardVideo_) {
        return;
    }
    Log::Infof("[DesktopHost] reward video {} closed early: no reward", rewardVideo_->sceneId);
    NoteShown(shown_.rewardVideosClosedEarly, rewardVideo_->sceneId);
    rewardVideo_.reset();
    // Uses view_ rather than View(), since hiding something should not create the overlays.
    if (view_) {
        view_->HideRewardVideo();
    }
    StartLoading(rewardLoader_);
}

// Serves both the close button and the timeout in Update. Nothing is recorded here because
// ShowFullScreenVideo already noted the interstitial when it opened.
void DesktopSdkHost::CloseInterstitial() {
    if (!interstitial_) {
        return;
    }
    Log::Infof("[DesktopHost] interstitial {} closed", interstitial_->sceneId);
    interstitial_.reset();
    if (view_) {
        view_->HideInterstitial();
    }
    StartLoading(fullScreenLoader_);
}

void DesktopSdkHost::Update() {
    if (rewardVideo_) {
        const double elapsed = Now() - rewardVideo_->since;
        // The slack lets a deadline count as reached slightly early, and IsLoaded applies the same
        // rule. The division below is reached only while elapsed plus slack is still short of the
        // length.
        if (elapsed + Clock::kDeadlineSlackSeconds >= config_.rewardVideoSeconds) {
            FinishRewardVideo();
        } else if (SdkHostView* view = View()) {
            // With a length of 5 s and 2.2 s elapsed, the progress is 0.44 and the countdown shows
            // ceil(2.8) = 3. Rounding up keeps the countdown from showing 0 while time remains.
            view->SetRewardVideoProgress(static_cast<float>(elapsed / config_.rewardVideoSeconds),
                                         static_cast<int>(std::ceil(config_.rewardVideoSeconds - elapsed)));
        }
    }
    if (interstitial_ &&
        Now() - interstitial_->since + Clock::kDeadlineSlackSeconds >= config_.interstitialSeconds) {
        CloseInterstitial();
    }
}

// Replaces the view without touching what is playing or shown. After nullptr, the next call to
// View() builds the default one.
void DesktopSdkHost::SetView(std::unique_ptr<SdkHostView> view) {
    view_ = std::move(view);
}

// Loading the configuration again also drops changes made through SetAdsReady and
// SetRewardVideoOutcome. The frame hook stays registered, so Update keeps running on the cleared
// state.
void DesktopSdkHost::Reset() {
    config_ = DesktopSdkHostConfig::Load();
    interstitialLoader_ = fullScreenLoader_ = rewardLoader_ = nativeLoader_ = Loader{};
    rewardVideo_.reset();
    interstitial_.reset();
    banner_.reset();
    nativeAdShown_ = false;
    shown_ = {};
    view_.reset();
}

void DesktopSdkHost::NoteShown(std::deque<std::string>& kind, std::string sceneId) {
    // The oldest entry goes before the new one is added, so a list holds at most 100: the 101st
    // showing pushes out the first. Testing for equality is enough because entries are added here
    // one at a time.
    if (kind.size() == ShownLimit) {
        kind.pop_front();
    }
    kind.push_back(std::move(sceneId));
}

nlohmann::ordered_json DesktopSdkHost::DumpJson() const {
    // Both branches must be the same JSON type, hence the explicit null. An overlay that is not up
    // appears as null instead of being left out.
    const auto sceneOf = [](const std::optional<Showing>& showing) {
        return showing ? nlohmann::ordered_json(showing->sceneId) : nlohmann::ordered_json(nullptr);
    };
    return {{"rewardVideo", sceneOf(rewardVideo_)},
            {"interstitial", sceneOf(interstitial_)},
            {"banner", banner_ ? nlohmann::ordered_json(*banner_) : nlohmann::ordered_json(nullptr)},
            {"shown",
             {{"interstitials", shown_.interstitials},
              {"rewardVideosWatched", shown_.rewardVideosWatched},
              {"rewardVideosClosedEarly", shown_.rewardVideosClosedEarly},
              {"banners", shown_.banners},
              {"storePages", shown_.storePages},
              {"userCentres", shown_.userCentres}}}};
}

// Readiness is worked out when asked, without a timer. With adLoadSeconds at 1, a load started at
// 10.0 is ready from about 11.0, provided the ads are set ready and the ad has not been used up.
bool DesktopSdkHost::IsLoaded(const Loader& loader) const {
    return config_.adsReady && loader.requested && Now() + Clock::kDeadlineSlackSeconds >= loader.readyAt;
}

// Calling this again for an ad that is loading or already loaded sets the deadline to a full load
// time from now.
void DesktopSdkHost::StartLoading(Loader& loader) {
    loader.requested = true;
    loader.readyAt = Now() + config_.adLoadSeconds;
}

// Built on first need, so a run that shows no overlay creates none. The host owns the view, and
// the button callbacks point back to the host.
SdkHostView* DesktopSdkHost::View() {
    if (!view_) {
        view_ = std::make_unique<PrefabSdkHostView>(PrefabSdkHostView::Buttons{
            [this] { CloseRewardVideo(); },
            [this] { CloseInterstitial(); },
        });
    }
    return view_.get();
}

void DesktopSdkHost::FinishRewardVideo() {
    // This must be a copy: the reset on the next line destroys the string inside rewardVideo_. The
    // caller makes sure a video is playing.
    const std::string sceneId = rewardVideo_->sceneId;
    rewardVideo_.reset();
    if (view_) {
        view_->HideRewardVideo();
    }
    PayRewardVideo(sceneId);
}

// Shared by a video that ran its length and by the WatchToEnd outcome, so both leave the same
// record, callback and reload.
void DesktopSdkHost::PayRewardVideo(const std::string& sceneId) {
    Log::Infof("[DesktopHost] reward video {} watched to the end", sceneId);
    NoteShown(shown_.rewardVideosWatched, sceneId);
    // The SDK never calls back inside the Show call; the game hears of it between frames.
    HostMessages::Post(config_.rewardCallbackObject, "OnRewardVideoWatched");
    StartLoading(rewardLoader_);
}

JavaResult DesktopSdkHost::LoadInterstitial(Args args) {
    if (NoArguments("LoadInterstitial", args)) {
        StartLoading(interstitialLoader_);
    }
    return {};
}

JavaResult DesktopSdkHost::LoadRewardVideo(Args args) {
    if (NoArguments("LoadRewardVideo", args)) {
        StartLoading(rewardLoader_);
    }
    return {};
}

JavaResult DesktopSdkHost::LoadFullScreenVideo(Args args) {
    if (NoArguments("LoadFullScreenVideo", args)) {
        StartLoading(fullScreenLoader_);
    }
    return {};
}

JavaResult DesktopSdkHost::LoadNativeAd(Args args) {
    if (NoArguments("LoadNativeAd", args)) {
        StartLoading(nativeLoader_);
    }
    return {};
}

JavaResult DesktopSdkHost::IsRewardVideoReady(Args args) {
    // The test for a playing video matters when the game calls LoadRewardVideo during playback:
    // that load may complete before the video ends, yet no second video may be offered. Arguments
    // that do not fit answer false.
    return NoArguments("IsRewardVideoReady", args) && !rewardVideo_ && IsLoaded(rewardLoader_);
}

JavaResult DesktopSdkHost::IsRewardVideoSwitchON(Args args) {
    return NoArguments("IsRewardVideoSwitchON", args) && config_.rewardVideoSwitch;
}

JavaResult DesktopSdkHost::ShowRewardVideo(Args args) {
    auto texts = Texts("ShowRewardVideo", args, 1);
    if (!texts) {
        return {};
    }
    const std::string& sceneId = (*texts)[0];
    // The same conditions as IsRewardVideoReady, checked again because the game may call Show
    // without asking first. A refusal leaves the loader as it was and posts nothing.
    if (rewardVideo_ || !IsLoaded(rewardLoader_)) {
        Log::Infof("[DesktopHost] ShowRewardVideo {}: no video is ready", sceneId);
        return {};
    }
    // The loaded ad is used up here. It does not become ready again until a new load, started by
    // the end of this showing or by the game, has run its time.
    rewardLoader_.requested = false;
    switch (config_.rewardVideo) {
        case RewardVideoOutcome::Play:
            Log::Infof("[DesktopHost] reward video {} plays for {} s", sceneId, config_.rewardVideoSeconds);
            // From here Update carries the video until it finishes or is closed. The other two
            // outcomes settle everything within this call and open no overlay.
            rewardVideo_ = Showing{sceneId, Now()};
            if (SdkHostView* view = View()) {
                view->ShowRewardVideo(sceneId);
                view->SetRewardVideoProgress(0.0f, static_cast<int>(std::ceil(config_.rewardVideoSeconds)));
            }
            break;
        case RewardVideoOutcome::WatchToEnd:
            PayRewardVideo(sceneId);
            break;
        case RewardVideoOutcome::CloseEarly:
            Log::Infof("[DesktopHost] reward video {} closed early: no reward", sceneId);
            NoteShown(shown_.rewardVideosClosedEarly, sceneId);
            StartLoading(rewardLoader_);
            break;
    }
    return {};
}

JavaResult DesktopSdkHost::IsFullScreenVideoReady(Args args) {
    return NoArguments("IsFullScreenVideoReady", args) && !interstitial_ && IsLoaded(fullScreenLoader_);
}

JavaResult DesktopSdkHost::ShowFullScreenVideo(Args args) {
    auto texts = Texts("ShowFullScreenVideo", args, 1);
    if (!texts) {
        return {};
    }
    const std::string& sceneId = (*texts)[0];
    if (interstitial_ || !IsLoaded(fullScreenLoader_)) {
        Log::Infof("[DesktopHost] ShowFullScreenVideo {}: no interstitial is ready", sceneId);
        return {};
    }
    fullScreenLoader_.requested = false;
    // WatchToEnd and CloseEarly both mean that no overlay should hold up an automated run. The
    // interstitial is still recorded, and its reload starts at once.
    if (config_.rewardVideo != RewardVideoOutcome::Play) {
        Log::Infof("[DesktopHost] interstitial {} shown and closed at once", sceneId);
        NoteShown(shown_.interstitials, sceneId);
        StartLoading(fullScreenLoader_);
        return {};
    }
    Log::Infof("[DesktopHost] interstitial {} shows for {} s", sceneId, config_.interstitialSeconds);
    // Recorded on opening, unlike reward videos, which are recorded at their end because the list
    // they belong to depends on how they ended.
    NoteShown(shown_.interstitials, sceneId);
    interstitial_ = Showing{sceneId, Now()};
    if (SdkHostView* view = View()) {
        view->ShowInterstitial(sceneId);
    }
    return {};
}

JavaResult DesktopSdkHost::ShowBanner(Args args) {
    auto texts = Texts("ShowBanner", args, 2);
    if (!texts) {
        return {};
    }
    const std::string& sceneId = (*texts)[0];
    std::string position = (*texts)[1];
    // The comparison is exact, so "top" also ends up at the bottom. After this, banner_ can hold
    // nothing but "Bottom" or "Top". Banners have no loader and ignore the ads-ready flag.
    if (position != "Bottom" && position != "Top") {
        Log::Warningf("[DesktopHost] ShowBanner {}: unknown position '{}', shown at the bottom", sceneId,
                      position);
        position = "Bottom";
    }
    // A call while a banner is up replaces its position and adds another record.
    banner_ = position;
    NoteShown(shown_.banners, fmt::format("{} {}", sceneId, position));
    if (SdkHostView* view = View()) {
        view->ShowBanner(sceneId,
                         position == "Top" ? SdkHostView::BannerEdge::Top : SdkHostView::BannerEdge::Bottom);
    }
    return {};
}

JavaResult DesktopSdkHost::HideBanner(Args args) {
    // Without a banner up this does nothing, so repeated calls are harmless.
    if (NoArguments("HideBanner", args) && banner_) {
        banner_.reset();
        if (view_) {
            view_->HideBanner();
        }
    }
    return {};
}

JavaResult DesktopSdkHost::IsNativeAdReady(Args args) {
    return NoArguments("IsNativeAdReady", args) && IsLoaded(nativeLoader_);
}

JavaResult DesktopSdkHost::ShowNativeAd(Args args) {
    // The size is tested first, which keeps the indexing within bounds. The four numbers must be
    // 32-bit integers; digits passed as text are refused.
    const bool fits = args.size() == 5 && args[0].Text() &&
                      std::all_of(args.begin() + 1, args.end(), [](const JavaArgument& arg) {
                          return std::holds_alternative<std::int32_t>(arg.Get());
                      });
    if (!fits) {
        Log::Error("[DesktopHost] ShowNativeAd takes a scene id and four ints (x, y, width, height)");
        return {};
    }
    // A native ad is a flag and a log line, with no overlay. The loader is not used up, so
    // IsNativeAdReady keeps its answer after a showing.
    nativeAdShown_ = true;
    Log::Infof("[DesktopHost] native ad {} at {}, {} size {} x {}", *args[0].Text(), args[1].Describe(),
               args[2].Describe(), args[3].Describe(), args[4].Describe());
    return {};
}

JavaResult DesktopSdkHost::HideNativeAd(Args args) {
    if (NoArguments("HideNativeAd", args)) {
        nativeAdShown_ = false;
    }
    return {};
}

// Common body of the OnLevel calls. With withScene, the arguments "12" and "Main" to OnLevelStart
// give call "OnLevelStart", levelId "12" and scene "Main". The level id stays text, and members
// keep this order in the journal.
JavaResult DesktopSdkHost::LevelReport(std::string_view call, Args args, bool withScene) {
    auto texts = Texts(call, args, withScene ? 2 : 1);
    if (!texts) {
        return {};
    }
    nlohmann::ordered_json report = {{"call", call}, {"levelId", (*texts)[0]}};
    if (withScene) {
        report["scene"] = (*texts)[1];
    }
    AnalyticsJournal::Append(report);
    return {};
}

JavaResult DesktopSdkHost::OnLevelStart(Args args) {
    return LevelReport("OnLevelStart", args, true);
}

JavaResult DesktopSdkHost::OnLevelGiveUp(Args args) {
    return LevelReport("OnLevelGiveUp", args, false);
}

JavaResult DesktopSdkHost::OnLevelFinish(Args args) {
    return LevelReport("OnLevelFinish", args, false);
}

JavaResult DesktopSdkHost::OnLevelFailed(Args args) {
    return LevelReport("OnLevelFailed", args, false);
}

JavaResult DesktopSdkHost::OnUnlockLevel(Args args) {
    return LevelReport("OnUnlockLevel", args, false);
}

JavaResult DesktopSdkHost::CustomEvent(Args args) {
    if (auto texts = Texts("CustomEvent", args, 1)) {
        AnalyticsJournal::Append({{"call", "CustomEvent"}, {"eventId", (*texts)[0]}});
    }
    return {};
}

JavaResult DesktopSdkHost::CustomEventWithParams(Args args) {
    // Each step falls back to nullptr: a wrong count, a first argument that is not text, a second
    // that is not an object, or an object of another class all reach the single error below.
    const JavaObject* map = args.size() == 2 && args[0].Text() ? args[1].Object() : nullptr;
    const auto* entries = map ? dynamic_cast<const DesktopHashMap*>(map->Peer().get()) : nullptr;
    if (!entries) {
        Log::Error("[DesktopHost] CustomEventWithParams takes an event id and a java.util.HashMap");
        return {};
    }
    // Made an object explicitly, so that an empty map is written as {} and not as null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries->Entries()) {
        params[key] = value;
    }
    AnalyticsJournal::Append(
        {{"call", "CustomEventWithParams"}, {"eventId", *args[0].Text()}, {"params", params}});
    return {};
}

JavaResult DesktopSdkHost::IsAgreePolicy(Args args) {
    return NoArguments("IsAgreePolicy", args) && config_.agreePolicy;
}

// A missing key and arguments that do not fit both answer false. The getters below follow the same
// pattern with their own defaults, so the game receives a value of the expected type even after an
// error.
JavaResult DesktopSdkHost::GetBool(Args args) {
    auto texts = Texts("GetBool", args, 1);
    return texts && Lookup(config_.bools, (*texts)[0], false);
}

JavaResult DesktopSdkHost::GetSwitchState(Args args) {
    auto texts = Texts("GetSwitchState", args, 1);
    return texts && Lookup(config_.switches, (*texts)[0], false);
}

JavaResult DesktopSdkHost::GetString(Args args) {
    auto texts = Texts("GetString", args, 1);
    // Both branches are std::string, so the result is an empty text and not an empty JavaResult.
    return texts ? Lookup(config_.strings, (*texts)[0], std::string()) : std::string();
}

JavaResult DesktopSdkHost::GetInt(Args args) {
    auto texts = Texts("GetInt", args, 1);
    // The fallback is spelled as std::int32_t to match the type stored in the map.
    return texts ? Lookup(config_.ints, (*texts)[0], std::int32_t{0}) : std::int32_t{0};
}

JavaResult DesktopSdkHost::GetFloat(Args args) {
    auto texts = Texts("GetFloat", args, 1);
    return texts ? Lookup(config_.floats, (*texts)[0], 0.0f) : 0.0f;
}

JavaResult DesktopSdkHost::GetProductName(Args args) {
    return NoArguments("GetProductName", args) ? config_.productName : std::string();
}

JavaResult DesktopSdkHost::GetChannelName(Args args) {
    return NoArguments("GetChannelName", args) ? config_.channelName : std::string();
}

JavaResult DesktopSdkHost::GotoMarket(Args args) {
    if (NoArguments("GotoMarket", args)) {
        Log::Info("[DesktopHost] GotoMarket: the store page would open here");
        // Nothing opens on the desktop; the count is how a test can see that the request arrived.
        ++shown_.storePages;
    }
    return {};
}

JavaResult DesktopSdkHost::ShowUserCenter(Args args) {
    if (NoArguments("ShowUserCenter", args)) {
        Log::Info("[DesktopHost] ShowUserCenter: the user agreement and privacy policy would show here");
        ++shown_.userCentres;
    }
    return {};
}

JavaResult DesktopSdkHost::ExitGame(Args args) {
    if (NoArguments("ExitGame", args)) {
        Log::Info("[DesktopHost] ExitGame");
        Runtime::RequestQuit();
    }
    return {};
}

}  // namespace engine
