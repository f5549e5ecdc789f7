/*
 * Acts out the player's side of a placeholder ad: wait for its panel, close it if asked, then wait
 * until no ad is showing. Each wait has the harness's default limit of simulated time.
 */
#include "support/ad_steps.h"

#include "sdk/ads/local_ad_mediation.h"

namespace halvane::test {
namespace {

void SitThrough(AppHarness& app, const std::string& panel, bool closeAtOnce) {
    if (!app.AdvanceUntil([&] { return app.IsShown(panel); })) throw std::runtime_error(panel + " did not appear");
    if (closeAtOnce) app.Tap("AdCloseButton");
    if (!app.AdvanceUntil([&] { return !app.App().isShowingAd(); })) throw std::runtime_error(panel + " did not end");
    // Listeners may hear of the cleared flag only in the next pass, so one more frame runs before
    // the caller goes on.
    app.Step();
}

}  // namespace

void WatchVideo(AppHarness& app) {
    SitThrough(app, "PlaceholderVideo", false);
}

void CloseVideoEarly(AppHarness& app) {
    SitThrough(app, "PlaceholderVideo", true);
}

void CloseInterstitial(AppHarness& app) {
    SitThrough(app, "PlaceholderInterstitial", true);
}

void SetAdFill(bool hasFill) {
    sdk::LocalAdMediation::Instance().SetHasFill(hasFill);
}

}  // namespace halvane::test
