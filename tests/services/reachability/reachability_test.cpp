/*
 * Runs the reachability probe against a loopback server and checks the state, the popup and the
 * game behind it. The fixture patches the config before the app starts; a test then sets the
 * server's reply and steps frames until the next request arrives. The server's request list serves
 * as the clock: its growth tells that a probe has come, and its final size tells how many were
 * sent.
 */
#include <gmock/gmock.h>

#include "support/app_test.h"
#include "support/loopback_server.h"
#include "support/web_steps.h"
#include "ui/modal/modal_service.h"

namespace halvane::test {
namespace {

using namespace testing;

class ReachabilityTest : public AppTest {
protected:
    // The two intervals differ by far more than the 0.2 second tolerance below, so a measured wait
    // tells which one was in use.
    static constexpr float kOnlineInterval = 5;
    static constexpr float kOfflineInterval = 2;

    ReachabilityTest() {
        PatchConfig("App Config", "UseReachability", true);
        PatchConfig("App Config", "ReachabilityHost", _server.Url("/ping"));
        PatchConfig("App Config", "ReachabilityOnlineInterval", kOnlineInterval);
        PatchConfig("App Config", "ReachabilityOfflineInterval", kOfflineInterval);
    }

    void StartOnline() {
        Start();
        ASSERT_TRUE(AdvanceOnlineUntil(*this, [] { return App().reachability().Value == Reachability::Online; }));
    }

    // Returns the seconds that the probe took to come.
    float AnswerNextProbe(Reply reply) {
        _server.SetReply(std::move(reply));
        const std::size_t before = _server.Requests().size();
        float waited = 0;
        // Gives up after 60 seconds of frame time, so a probe that never comes yields a wait of
        // about 60 instead of a hang.
        for (; _server.Requests().size() == before && waited < 60; waited += FrameTime()) StepOnline(*this);
        // The request is seen before its reply has been handled, so a caller that checks the state
        // needs these extra steps.
        StepOnline(*this, 2);
        return waited;
    }

    void GoOffline() {
        for (int probe = 0; probe < 3; ++probe) AnswerNextProbe({.Status = 503});
    }

    LoopbackServer _server;
};

TEST_F(ReachabilityTest, OnlyThreeFailuresInARowMeanOffline) {
    const Reply dropped{.Body = "pong", .DropsConnection = true};
    StartOnline();
    std::vector<float> waits;
    // The wait before a probe shows how the previous reply was judged. The 429 is followed by the
    // online interval of 5 seconds, so it counts as an answer and ends the run of failures. The
    // 404 and the last drop then make two, and the next drop is the third.
    for (const Reply& reply : {dropped, Reply{.Status = 500}, Reply{.Status = 429}, Reply{.Status = 404}, dropped}) {
        waits.push_back(AnswerNextProbe(reply));
        EXPECT_EQ(App().reachability().Value, Reachability::Online);
    }
    EXPECT_THAT(waits, Pointwise(FloatNear(0.2f), {kOnlineInterval, kOfflineInterval, kOfflineInterval, kOnlineInterval,
                                                   kOfflineInterval}));

    AnswerNextProbe(dropped);
    EXPECT_EQ(App().reachability().Value, Reachability::Offline);
    // Three more failures while already offline must not log the change again.
    GoOffline();
    EXPECT_THAT(Log().Lines(), Contains(EndsWith("ReachabilityService: Offline")).Times(1));
    EXPECT_THAT(_server.Requests(), Each(FieldsAre("GET", "/ping", _, "")));
}

TEST_F(ReachabilityTest, OnlyASuccessClosesThePopupAndThePlayerCanPlayOn) {
    StartOnline();
    GoOffline();
    AdvanceOnline(*this, 0.6f);
    PressKey(engine::Key::Escape);
    Tap("ReachabilityPopup/RetryButton");
    AdvanceOnline(*this, 0.8f);
    EXPECT_TRUE(IsShown("AsyncLoading"));
    AdvanceOnline(*this, 0.4f);
    EXPECT_FALSE(IsShown("AsyncLoading"));
    EXPECT_TRUE(IsShown("ReachabilityPopup"));

    // Bytes that are not valid text still count as a success, so the body of the reply does not
    // matter.
    AnswerNextProbe({.Body = "\xff rubbish"});
    AdvanceOnline(*this, 1);
    EXPECT_FALSE(IsShown("ReachabilityPopup"));
    EXPECT_TRUE(GameState().isPause());
    Tap("PlayButton");
    AdvanceOnline(*this, 1);
    EXPECT_FALSE(GameState().isPause() || ModalService::Instance().HasAnyModalUi());

    // In the middle of a level nothing is left in the way, and the pause button still leads to Play.
    GoOffline();
    AnswerNextProbe({});
    for (const char* button : {"PauseButton", "PlayButton"}) {
        AdvanceOnline(*this, 1);
        Tap(button);
    }
    EXPECT_FALSE(GameState().isPause());
}

TEST_F(ReachabilityTest, AProbeThatHangsIsWaitedForWhileTheGameRuns) {
    _server.Hold();
    Start();
    // Fifteen seconds cover three online intervals, yet one request is recorded at the end: no
    // second probe starts while the first is pending.
    Advance(3 * kOnlineInterval);
    EXPECT_EQ(App().reachability().Value, Reachability::None);
    _server.Release();
    StepOnline(*this, 3);
    EXPECT_EQ(App().reachability().Value, Reachability::Online);
    EXPECT_THAT(_server.Requests(), SizeIs(1));
}

TEST_F(ReachabilityTest, NothingIsProbedWhenSwitchedOffOrWithoutAnAddress) {
    for (const auto& [isOn, host] : {std::pair{false, _server.Url()}, {true, std::string()}}) {
        PatchConfig("App Config", "UseReachability", isOn);
        PatchConfig("App Config", "ReachabilityHost", host);
        Start();
        AdvanceOnline(*this, 4 * kOfflineInterval);
        EXPECT_EQ(App().reachability().Value, Reachability::None);
    }
    EXPECT_THAT(_server.Requests(), IsEmpty());
}

}  // namespace
}  // namespace halvane::test
