/*
 * Sends clicks through TrackXpromo to a loopback server and checks the requested address, the
 * warnings and the callback. The fixture builds the tracking service on its own contexts and
 * config, without starting the app. Whether a request succeeds, fails or is never made, the
 * callback must run once for each click.
 */
#include <gmock/gmock.h>

#include "app/app_info.h"
#include "app/config/service_config.h"
#include "contexts/contexts.h"
#include "services/tracking/tracking_service.h"
#include "support/loopback_server.h"
#include "support/web_steps.h"

namespace halvane {
namespace {

using testing::ElementsAre;

struct ClickTrackingTest : testing::Test {
    ClickTrackingTest() {
        Config->AdjustClickTrackingUrl = Server.Url("/click");
        All.config.SetServiceConfig(Config);
        All.game.SetCompletedLevels(7);
        Tracking.SetGdprConsent(true);
    }

    void Click() {
        // The slash and the question mark would change the structure of the address if sent raw;
        // encoded, they arrive as a%2Fb%3Fc.
        const XpromoEntry entry{.Name = "Other", .AndroidTracker = "a/b?c"};
        Tracking.TrackXpromo(entry, [this] { ++Completions; });
    }
    std::vector<std::string> Warnings() { return Harness.Log().Lines(engine::LogLevel::Warn); }

    test::EngineHarness Harness;
    test::LoopbackServer Server;
    Contexts All;
    std::shared_ptr<IServiceConfig> Config = std::make_shared<ScriptableServiceConfig>();
    // Has to follow All, which it is built from; members are destroyed in reverse order, so it
    // also goes first.
    TrackingService Tracking{All, {}};
    int Completions = 0;
};

TEST_F(ClickTrackingTest, RequestsAnEncodedAddressAndThenCallsBack) {
    Click();
    EXPECT_EQ(Completions, 0);
    test::StepOnline(Harness);
    // Once an advertising id is known, gps_adid takes the place of the device type and system
    // name.
    Tracking.SetAdvertisingId("id&x=1");
    Click();
    test::StepOnline(Harness);

    const std::string start = fmt::format("/click/a%2Fb%3Fc?campaign=xpromo&adgroup={}_{}&creative=7",
                                          AppInfo::kIdentifier, AppInfo::Version());
    ASSERT_EQ(Server.Requests().size(), 2u);
    EXPECT_EQ(Server.Requests()[0].Path, start + "&device_type=Desktop&os_name=Linux%206.1");
    EXPECT_EQ(Server.Requests()[1].Path, start + "&gps_adid=id%26x%3D1");
    EXPECT_EQ(Completions, 2);
    EXPECT_THAT(Warnings(), ElementsAre());
}

TEST_F(ClickTrackingTest, AFailedRequestWarnsAndStillCallsBack) {
    Server.SetReply({.Status = 500});
    Click();
    test::StepOnline(Harness, 3);
    EXPECT_EQ(Completions, 1);
    EXPECT_THAT(Warnings(), ElementsAre(testing::StartsWith("Track and Run failed: " + Server.Url("/click/"))));
}

TEST_F(ClickTrackingTest, WithoutConsentOrAnAddressItCallsBackAtOnce) {
    Tracking.SetGdprConsent(false);
    Click();
    Tracking.SetGdprConsent(true);
    Config->AdjustClickTrackingUrl = "";
    Click();
    // No frame was stepped, so both callbacks ran inside the calls themselves.
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(engine::WebClient::Instance().PendingCount(), 0u);
}

}  // namespace
}  // namespace halvane
