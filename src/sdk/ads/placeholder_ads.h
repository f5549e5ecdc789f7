// What the local ad network shows. Like a real ad, each is a canvas of its own above the app's, and is not localized.
#pragma once

#include "sdk/ads/ad_mediation.h"

namespace halvane::engine {
class Node;
}

namespace halvane::sdk {

inline constexpr float kPlaceholderVideoSeconds = 3;

struct PanelEvents {
    std::function<void()> Clicked;
    std::function<void()> Watched;  // a rewarded video has run to its end
    std::function<void()> Closed;   // the last, just before the node goes
};

// The root node "PlaceholderVideo" or "PlaceholderInterstitial". Its "AdCloseButton" and the back key close it at any
// time; a video also closes by itself after its countdown.
engine::Node& ShowPlaceholderAd(AdFormat format, PanelEvents events);

// The root node "PlaceholderBanner".
engine::Node& CreatePlaceholderBanner(BannerPlacement placement, std::function<void()> onClicked);
void SetPlaceholderBannerColor(engine::Node& banner, Color color);

}  // namespace halvane::sdk
