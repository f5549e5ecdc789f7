// The consents that reach the social library and, after it, the ad network.
#include "sdk/ads/local_ad_mediation.h"
#include "sdk/social/local_social_sdk.h"
#include "support/app_test.h"

namespace halvane::test {
namespace {

using SocialStartTest = FrameworkTest;

// Advertising consent governs the data processing options and the ad network's user consent, while
// analytics consent governs identifier collection and automatic logging. The first two cases
// refuse one at a time, so a mix-up of the two would show.
TEST_F(SocialStartTest, EachOptOutReachesItsOwnSettings) {
    struct Case {
        bool Advertising, Analytics, Ccpa;
        std::optional<bool> DoNotSell;
    };
    for (const Case& c : {Case{true, false, false, {}}, Case{false, true, false, {}}, Case{false, true, true, true}}) {
        SCOPED_TRACE(fmt::format("advertising {}, analytics {}, CCPA {}", c.Advertising, c.Analytics, c.Ccpa));
        Launch();
        App().ReplaceGdprAdvertising(c.Advertising ? GdprStatus::OptIn : GdprStatus::OptOut);
        App().ReplaceGdprAnalytics(c.Analytics ? GdprStatus::OptIn : GdprStatus::OptOut);
        ASSERT_TRUE(AdvanceUntil([] { return App().doInitializeServices(); }));
        // Set after the services were told to initialize but before the game is ready, which is
        // still early enough to reach the ad network's settings.
        App().isUserAffectedByCcpa(c.Ccpa);
        AdvanceUntilReady();

        const auto& social = dynamic_cast<sdk::LocalSocialSdk&>(sdk::ISocialSdk::Instance()).Settings();
        EXPECT_EQ(social.AdvertiserIdCollection, c.Analytics);
        EXPECT_EQ(social.AutoLogAppEvents, c.Analytics);
        EXPECT_TRUE(social.AdvertiserTracking);
        EXPECT_EQ(social.DataProcessing, c.Advertising ? sdk::ISocialSdk::Options{} : sdk::ISocialSdk::Options{"LDU"});
        EXPECT_EQ(social.AdNetworkDataProcessing, social.DataProcessing);

        const auto& ads = sdk::LocalAdMediation::Instance().Settings();
        EXPECT_EQ(ads.HasUserConsent, c.Advertising);
        // An empty value differs from false: where CCPA does not apply, the setting must stay
        // untouched.
        EXPECT_EQ(ads.DoNotSell, c.DoNotSell);
    }
}

}  // namespace
}  // namespace halvane::test
