/*
 * Disables a button, asks the ad service for an ad, and enables the button again in whichever
 * callback comes back. Lock does the first step and returns the last one, which both functions
 * pack into the service's callbacks.
 */
#include "services/ads/ad_buttons.h"

#include "services/ads/ad_service.h"
#include "ui/widgets/buttons.h"

namespace halvane {
inline namespace AdServiceUiButtonExtension {
namespace {

// Returns the call that gives the button back to the player and then runs what it is given.
auto Lock(UiButtonBase& button) {
    button.IsInteractable = false;
    return [locked = Ref<UiButtonBase>(&button)](const std::function<void()>& next) {
        // The button comes back before the next step runs, so that step may disable it again or
        // close its view.
        if (locked) locked->IsInteractable = true;
        if (next) next();
    };
}

}  // namespace

void ShowInterstitial(UiButtonBase& button, const std::string& trigger, std::function<void()> onComplete) {
    // The service may answer within the call, so the button has to be locked first; locking it
    // afterwards would leave it disabled.
    const auto unlock = Lock(button);
    AdService::Instance().ShowInterstitial(trigger,
                                           [unlock, onComplete = std::move(onComplete)] { unlock(onComplete); });
}

void ShowRewardedVideo(UiButtonBase& button, const std::string& trigger, std::function<void()> onReward,
                       std::function<void()> onRewardedVideoFailed) {
    const auto unlock = Lock(button);
    // Both callbacks carry a copy of the unlocking call. A video closed early passes an empty
    // function, so the button comes back and nothing else happens.
    AdService::Instance().ShowRewardedVideo(
        trigger, [unlock, onReward = std::move(onReward)](bool rewarded) { unlock(rewarded ? onReward : nullptr); },
        [unlock, onFailed = std::move(onRewardedVideoFailed)] { unlock(onFailed); });
}

}  // namespace AdServiceUiButtonExtension
}  // namespace halvane
