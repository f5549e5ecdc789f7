// The cross-promotion tile on the main menu.
#include "services/xpromo/xpromo_view.h"

#include <gmock/gmock.h>

#include "app/app_info.h"
#include "app/config/service_config.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "support/theora_clip.h"
#include "support/tracked_events.h"
#include "ui/views/view_factories.h"
#include "ui/widgets/labels.h"

namespace halvane::test {
namespace {

using testing::ElementsAre;

// The constructor's Start is the first session, in which the tile stays hidden. Tests that need to
// see it call Restart first, which makes a later session on the same saves.
class XpromoTest : public FrameworkTest {
protected:
    XpromoTest() {
        WriteAsset("videos/Clip.ogv", EncodeTheoraClip({}));
        Start();
    }

    static XpromoEntry Entry(std::string name, std::string clip = "Clip") {
        return {.Name = name, .GooglePlayAppId = "org.example." + name, .VideoClip = std::move(clip)};
    }

    void OpenMenu(std::vector<XpromoEntry> entries) {
        // Changes the configuration of the running app, so it must follow any Restart and come
        // before the menu is created.
        Config().serviceConfig().value->XpromoEntries = std::move(entries);
        CreateGameScreen(Game(), "MainMenu");
        Step();
        Watch(2);
    }

    static XpromoView& Tile() { return *engine::Scene::Instance().Find("XpromoTile")->Get<XpromoView>(); }

    // Returns the titles in the order in which they came.
    std::string Watch(float seconds) {
        std::string titles;
        for (float time = 0; time < seconds; time += FrameTime()) {
            // Simulated frames can pass faster than a clip is decoded, so each one waits for the
            // decoder.
            Tile().VideoPlayer->WaitForDecoder();
            Step();
            // Adds a title only when it changes: many frames of A followed by B give "AB". This
            // needs titles of which none ends with another, hence the single letters.
            if (!titles.ends_with(Tile().Title->Text())) titles += Tile().Title->Text();
        }
        return titles;
    }
};

TEST_F(XpromoTest, CyclesThroughTheAllowedEntriesAndOpensTheStoreForTheOneOnShow) {
    Restart();
    App().isUserAffectedByGdpr(true);
    XpromoEntry self = Entry("S"), nonEu = Entry("N");
    // One entry promotes this very app and the other is barred for users under GDPR, so only A, B
    // and C may take turns.
    self.GooglePlayAppId = AppInfo::kIdentifier;
    nonEu.NonEuOnly = true;
    OpenMenu({Entry("A"), self, Entry("B"), nonEu, Entry("C")});

    const std::string titles = Watch(5);
    EXPECT_GE(titles.size(), 5u);
    // OpenMenu has already used two seconds, so the watch may begin at any entry. "BCABC" passes,
    // while a skipped or swapped entry does not.
    EXPECT_THAT("ABCABCABC", testing::HasSubstr(titles));

    Tap("XpromoTile");
    EXPECT_THAT(Platform().OpenedUrls, ElementsAre(testing::EndsWith("id=org.example." + Tile().Title->Text())));
    EXPECT_THAT(TrackedEvents(Log(), "TrackXpromo"), testing::SizeIs(1));
}

TEST_F(XpromoTest, IsNeitherSeenNorTouchedInTheFirstSession) {
    OpenMenu({Entry("A")});
    EXPECT_TRUE(Tile().IsRunning());
    EXPECT_FALSE(IsShown("XpromoTile"));
    // Tap would throw for a node that is not shown, so the tile is moved and its centre clicked
    // directly.
    Tile().GetRect().SetAnchoredPosition({});
    Click(Tile().GetRect().ScreenRect().Center());
    EXPECT_THAT(Platform().OpenedUrls, testing::IsEmpty());
}

TEST_F(XpromoTest, TakesNoRoomWithoutEntriesOrWithAdsDisabled) {
    // Each pass has one reason alone: first an empty list with ads allowed, then an entry with ads
    // disabled.
    for (const bool adsDisabled : {false, true}) {
        Restart();
        App().areAdsDisabled(adsDisabled);
        OpenMenu(adsDisabled ? std::vector{Entry("A")} : std::vector<XpromoEntry>{});
        EXPECT_FALSE(Tile().IsRunning());
        EXPECT_FALSE(engine::TakesPartInLayout(*Tile().GetNode().Parent()));
    }
}

TEST_F(XpromoTest, DropsEntriesWhoseClipIsBrokenOrMissing) {
    // Without these two announcements the logged errors would fail the test in TearDown. One
    // announcement excuses every matching line, so the second start below may log them again.
    ExpectError("Broken.ogv: it");
    ExpectError("The video \"Nowhere\" of the promoted app \"M\" is missing");
    WriteAsset("videos/Broken.ogv", "rubbish");
    Restart();
    OpenMenu({Entry("B", "Broken"), Entry("A"), Entry("M", "Nowhere")});
    EXPECT_EQ(Watch(3), "A");
    EXPECT_TRUE(IsShown("XpromoTile"));
    EXPECT_THAT(Log().Errors(), testing::SizeIs(2));

    Restart();
    OpenMenu({Entry("B", "Broken"), Entry("M", "Nowhere")});
    // With no playable entry left the tile stops altogether, whereas above it went on with A.
    EXPECT_FALSE(Tile().IsRunning());
}

TEST_F(XpromoTest, RestsWhileAnotherScreenCoversTheMenu) {
    Restart();
    OpenMenu({Entry("A")});
    // A second menu serves as the covering screen. Destroying it must set the clip going again.
    GameEntity& cover = CreateGameScreen(Game(), "MainMenu");
    Advance(1);
    EXPECT_FALSE(Tile().VideoPlayer->IsPlaying());
    cover.isDestroyed(true);
    Watch(3);
    EXPECT_TRUE(Tile().VideoPlayer->IsPlaying());
    EXPECT_TRUE(IsShown("XpromoTile"));
}

}  // namespace
}  // namespace halvane::test
