// What a player does with the placeholder ads. The steps throw std::runtime_error when their ad does not come.
//
//     Tap("SkipButton");
//     WatchVideo(*this);
#pragma once

#include "support/app_harness.h"

namespace halvane::test {

// Each waits for the ad that has just been asked for, and returns when it is over and the screen is free again.
void WatchVideo(AppHarness& app);
void CloseVideoEarly(AppHarness& app);
void CloseInterstitial(AppHarness& app);

// For the running app. Without fill, asking for a video opens "NoAdsPopup", which "OkButton" closes.
void SetAdFill(bool hasFill);

}  // namespace halvane::test
