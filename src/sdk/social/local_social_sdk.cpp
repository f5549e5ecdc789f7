#include "sdk/social/local_social_sdk.h"

#include "engine/tween/tween.h"

namespace halvane::sdk {

void LocalSocialSdk::Initialize(std::function<void()> onComplete) {
    engine::DelayedCall(*this, 0, std::move(onComplete)).SetUnscaled();
}

}  // namespace halvane::sdk
