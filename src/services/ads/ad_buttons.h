// Ads that are asked for by a button, which ignores the pointer until the ad is over.
#pragma once

#include <functional>
#include <string>

namespace halvane {

class UiButtonBase;

// The callbacks may be empty. They also run when the button is gone by then, so wrap them with their owner's Bind.
inline namespace AdServiceUiButtonExtension {

void ShowInterstitial(UiButtonBase& button, const std::string& trigger, std::function<void()> onComplete);
// A video that is closed early calls neither.
void ShowRewardedVideo(UiButtonBase& button, const std::string& trigger, std::function<void()> onReward,
                       std::function<void()> onRewardedVideoFailed = {});

}  // namespace AdServiceUiButtonExtension
}  // namespace halvane
