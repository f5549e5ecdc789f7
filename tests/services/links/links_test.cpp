/*
 * Starts the game with links, hands it others while it runs, and sends it push messages from a
 * second thread. A link or message waits as a component until a step lets the processors look for
 * their keys, and the one that finds them consumes it. The effects are read from the level
 * progress, the score and the log. Test processors are added to the running game's systems after
 * Start, as those systems exist only then.
 */
#include <thread>

#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"
#include "services/links/link_inbox.h"
#include "services/links/link_processors.h"
#include "support/tracked_events.h"

namespace halvane::test {
namespace {

class LinksTest : public LevelFlowTest {
protected:
    // The saved progress of 5 tells an ignored link from one that was obeyed. The steps after
    // Start give the processors their turn.
    void StartWith(const std::string& link) {
        SaveProgress(5, 5);
        SetLinks({link});
        Start();
        Step(2);
    }
};

// Notes its value where a test can see it.
template <class Base>
class GiftProcessor final : public Base {
    std::vector<std::string> RequiredKeys() const override { return {"gift"}; }
    // Adding to the score, instead of setting it, makes a link that is processed twice visible.
    // The gift must be a number, or std::stoi throws.
    void Execute(Contexts& contexts) override {
        GameStateContext& state = contexts.gameState;
        state.ReplaceScore(state.score().Value + std::stoi(std::string(this->Data.at("gift"))));
    }
};

TEST_F(LinksTest, ALinkOnTheCommandLineMovesTheProgressToItsLevel) {
    // A further key does not disturb the level, a negative level becomes 0, and %31%32 is decoded
    // to 12 before it is read as a number.
    const std::pair<const char*, int> cases[] = {{"7", 7}, {"2&id=spring", 2}, {"-4", 0}, {"%31%32", 12}};
    for (const auto& [query, level] : cases) {
        StartWith(std::string("belvex://open?level=") + query);
        EXPECT_EQ(Game().currentLevelMetaData().Level, level);
        // The level has to be in the saves by now, since the run ends here without an orderly
        // quit.
        Crash();
        EXPECT_EQ(Saves().GetInt("Tiny.CompletedLevels"), level);
    }
    // Index 1 is the second case, the one with the id. The first link has none but takes up index
    // 0, so it was reported too.
    EXPECT_EQ(TrackedEvents(Log(), "TrackNotificationOpen").at(1), "TrackNotificationOpen - messageId: spring");
}

TEST_F(LinksTest, AMalformedLinkIsLoggedAndIgnored) {
    // Counts over the whole log, which is not cleared between the links; hence the comparison with
    // the count from before each start.
    const auto warnings = [&] {
        return std::ranges::count_if(Log().Lines(),
                                     [](const auto& line) { return line.find("Ignoring") != line.npos; });
    };
    // Among these are a missing scheme, a repeated key, a number with a letter behind it, a line
    // break inside the link, and 2147483648, which is one more than a 32-bit int can hold.
    for (const char* link : {"", "word", "://open?level=1", "belvex://open?level=1&level=2", "belvex://open?level=1x",
                             "belvex://open?level=2147483648", "belvex://op\nen?level=1"}) {
        const auto before = warnings();
        StartWith(link);
        EXPECT_EQ(LevelService::CompletedLevels(), 5) << link;
        EXPECT_EQ(warnings(), before + 1) << link;
        Quit();
    }
}

TEST_F(LinksTest, ALinkThatReachesTheRunningGameIsTakenAsAnyOther) {
    StartWith("belvex://open?level=3");
    Engine().ReceiveLink("belvex://open?level=7&id=later");
    Step(2);
    EXPECT_EQ(Game().currentLevelMetaData().Level, 7);
    EXPECT_EQ(TrackedEvents(Log(), "TrackNotificationOpen").back(), "TrackNotificationOpen - messageId: later");
}

TEST_F(LinksTest, ALinkThatNothingActsOnIsLoggedOnceWithTheReason) {
    // Keys are case-sensitive, so LEVEL is not level. The gift link fails because no gift
    // processor is added in this test, and the reason then names every key it has.
    const std::pair<const char*, const char*> cases[] = {
        {"BELVEX://OPEN?LEVEL=3", "it has LEVEL, and the game acts on links with level"},
        {"belvex://open", "it has no query"},
        {"belvex://open?level", "its query has no key=value"},
        {"belvex://open?id=spring&gift=2", "it has id and gift, and"},
        {"javascript:alert(1)", "it has no query"},
    };
    for (const auto& [link, reason] : cases) {
        Log().Clear();
        StartWith(link);
        EXPECT_EQ(LevelService::CompletedLevels(), 5) << link;
        const auto added = Log().Lines();
        EXPECT_EQ(std::ranges::count_if(added, [](const auto& line) { return line.find("Ignoring") != line.npos; }), 1)
            << link;
        EXPECT_THAT(added, testing::Contains(testing::AllOf(testing::HasSubstr(std::string("\"") + link + "\""),
                                                            testing::HasSubstr(reason))));
        Quit();
    }
}

// Winning at the largest int would overflow a plain increment. The stored count must end at
// kMaxLevel and the level derived from it must stay below 10.
TEST_F(LinksTest, TheLargestLevelNumberOverflowsNothing) {
    StartWith("belvex://open?level=2147483647");
    WinAndContinue();
    Win();
    // Without this the restart would take the link again and hide what the wins had saved.
    SetLinks({});
    Restart();
    EXPECT_EQ(LevelService::CompletedLevels(), kMaxLevel);
    EXPECT_LT(LevelService::CurrentLevel(), 10);
    EXPECT_NE(TrackedEvents(Log(), "TrackLevelStart").back().find("2147483647"), std::string::npos);
}

TEST_F(LinksTest, TheFirstProcessorThatFindsItsKeysConsumesTheLink) {
    Start();
    GameState().ReplaceScore(0);
    using System = DynamicLinkProcessorSystem<GiftProcessor<AbstractDynamicLinkProcessor>>;
    // Two equal processors compete for the link. Were it not consumed by the first, a gift of 3
    // would raise the score to 6.
    for (int count = 0; count < 2; ++count) App().dynamicLinkSystems().value->Add<System>(AllContexts());

    const LinkInbox inbox(App());
    inbox.OnDynamicLink("belvex://open?other=1");
    Step();
    // A link that no processor wants stays in place until another replaces it.
    EXPECT_TRUE(App().hasDynamicLink());
    inbox.OnDynamicLink("belvex://open?gift=3");
    Step();
    EXPECT_FALSE(App().hasDynamicLink());
    EXPECT_EQ(GameState().score().Value, 3);
}

TEST_F(LinksTest, ALinkWithAKeyTwiceIsLoggedOnceHoweverManyProcessorsSeeIt) {
    Start();
    using System = DynamicLinkProcessorSystem<GiftProcessor<AbstractDynamicLinkProcessor>>;
    for (int count = 0; count < 2; ++count) App().dynamicLinkSystems().value->Add<System>(AllContexts());
    Log().Clear();
    // The key occurs twice, so neither gift nor level is acted on and the link is not consumed.
    // Every processor system meets the faulty link, yet a single warning may result.
    LinkInbox(App()).OnDynamicLink("belvex://open?gift=1&level=2&gift=1");
    Step();
    EXPECT_THAT(Log().Lines(engine::LogLevel::Warn),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"belvex://open?gift=1&level=2&gift=1\""),
                                                    testing::HasSubstr("a key occurs twice"))));
    EXPECT_TRUE(App().hasDynamicLink());
}

TEST_F(LinksTest, EveryPushMessageIsReportedAndProcessedOnTheMainThread) {
    Start();
    GameState().ReplaceScore(0);
    using System = NotificationDataProcessorSystem<GiftProcessor<AbstractNotificationDataProcessor>>;
    App().notificationSystems().value->Add<System>(AllContexts());

    for (int count = 0; count < 2; ++count) {
        // The inbox is made on the main thread and moved into the worker. Joining before the check
        // shows that the message stays invisible until the next step, and not merely that the
        // thread was slow.
        std::thread([inbox = LinkInbox(App())] {
            inbox.OnToken("abc");
            inbox.OnMessage({{"id", "daily"}, {"gift", "4"}});
        }).join();
        EXPECT_FALSE(App().hasFirebaseMessagingMessage());
        Step();
    }
    EXPECT_EQ(App().firebaseMessagingToken().Value, "abc");
    // Two messages with a gift of 4 make 8: the second is not dropped for having the same id.
    EXPECT_EQ(GameState().score().Value, 8);
    EXPECT_EQ(TrackedEvents(Log(), "TrackNotificationOpen - messageId: daily").size(), 2u);
}

}  // namespace
}  // namespace halvane::test
