#pragma once

namespace corvane {

// Registers the services' components for prefab templates (and the UI toolkit's, which their
// templates are made of), with the values they read:
//
//   "AdButton":               adIcon, loadingIcon (paths to images), AdSceneId, onClick (the page
//                             handlers a click runs: a name or a list of names)
//   "UIShiny":                streak (path to the image that sweeps), sweepSeconds, pauseSeconds
//   "AdsInterVideoTipCanvas": none
//   "AdsDummyCanvas":         bannerObject, interstitialObject, rewardedVideoObject, nativeContainer,
//                             nativeObject (paths), closeInterstitial, closeRewardedVideo,
//                             closeNativeAd, getVideoReward (paths to buttons)
//
// Registering again is harmless.
void RegisterServiceComponentTypes();

}  // namespace corvane
