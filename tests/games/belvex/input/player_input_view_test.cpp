/*
 * Presses and drags on the dial like a finger and measures how far the rod turns. The tests cover
 * the ratio and smoothness of the turning, which movements count, and when the dial must rest or
 * answer again: after a win, across a restart and after a popup or menu closes. Most of them
 * switch the physics off after Play(), so that the level cannot end during the drag.
 */
#include "games/belvex/input/player_input_view.h"

#include "engine/canvas/event_system.h"
#include "engine/physics/physics.h"
#include "meta/level_end/level_end_fixture.h"

namespace halvane::belvex {
namespace {

class DialTest : public test::LevelEndFixture {
protected:
    // Without physics the rings stay on, and the level cannot end under the test.
    void PlayWithoutPhysics() {
        Play();
        engine::Physics::Instance().SetSimulating(false);
    }
};

TEST_F(DialTest, ACircleTurnsTheRodAlikeAndSmoothlyAtEveryFrameRate) {
    for (const float rate : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(rate);
        SetFrameRate(rate);
        PlayWithoutPhysics();

        // One circle in four seconds at any rate: 871.2 degrees over 120 frames is 7.26 a frame at
        // 30 frames a second, and 1.5125 over 576 frames at 144.
        const float frames = 4 * rate, turnPerFrame = 2.42f * 360 / frames;
        Quaternion drawn = kNoRotation;
        Press(OnDial(0));
        for (float frame = 1; frame <= frames; ++frame) {
            MoveTo(OnDial(360 * frame / frames));
            const engine::Physics::DrawnPoses poses;
            // The turn since the last frame is small, so its Euler angle does not wrap, while the
            // whole rotation passes 360 degrees twice.
            const float turn = ToEuler(Rod().Rotation() * glm::inverse(drawn)).z;
            drawn = Rod().Rotation();
            // The first second is left out, as the rod need not follow at full speed from the
            // first frame.
            if (frame > rate) {
                ASSERT_NEAR(turn, turnPerFrame, 0.2f * turnPerFrame) << "frame " << frame;
            }
        }
        Release();
        Advance(1);
        EXPECT_NEAR(RodAngle(), 2.42f * 360, 10);
        Quit();
    }
}

TEST_F(DialTest, OnlyMovementAroundTheCentreCounts) {
    PlayWithoutPhysics();
    // The two points are opposite each other, so a straight drag between them passes through the
    // centre and never goes around it.
    Drag(OnDial(30), OnDial(210));
    Advance(1);
    EXPECT_NEAR(RodAngle(), 0, 0.1f);
}

TEST_F(DialTest, RestsFromAWinUntilTheNextLevelWhichStartsUnturned) {
    PlayWithoutPhysics();
    DragAround(20, 0.2f);
    Game().isLevelComplete(true);
    Step();
    const float angle = RodAngle();
    DragAround(20, 0.2f);
    EXPECT_EQ(RodAngle(), angle);

    StartLevel(1);
    Press(OnDial(0));
    MoveTo(OnDial(40));
    // The press from before the restart must stay without effect: the finger moves on to 80 and
    // 120, yet the new level remains at 0 until a fresh press.
    LevelService::StartCurrentLevel();  // in the middle of a drag
    MoveTo(OnDial(80));
    MoveTo(OnDial(120));
    Release();
    Advance(1);
    EXPECT_EQ(RodAngle(), 0);

    DragAround(20, 0.2f);
    EXPECT_GT(RodAngle(), 20);
}

// What closes fades or slides away, and lets a press in the very next frame through to what it uncovers.
TEST_F(DialTest, APressRightAfterClosingAnythingTurnsTheRod) {
    PatchConfig("Belvex SkinConfig", "SkinUnlockLevel", 1);
    const auto dialTakesThePress = [] {
        const engine::Node* const target = engine::EventSystem::Instance().PressTarget(OnDial(0));
        return target && target->Get<PlayerInputView>();
    };
    // Each route ends on the tap that closes, with no wait after it, because the loop below must
    // press while things are still fading or sliding.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"Try again",
         [&] {
             Settle(0);
             AwaitPopup(kFailPopup);
             Tap("ContinueButton");
         }},
        {"Continue",
         [&] {
             Settle();
             AwaitPopup(kCompletePopup);
             Tap("ContinueButton");
         }},
        {"skins",
         [&] {
             Tap("PauseButton");
             Advance(1);
             Tap("SkinButton");
             Advance(1);
             Tap("SkinScreen/BackButton");
             Tap("PlayButton");  // and then the menu slides away
         }},
        {"settings",
         [&] {
             Tap("PauseButton");
             Advance(1);
             Tap("SettingsButton");
             Advance(1);
             Tap("SettingsScreen/BackButton");
             // The menu is still on its way back from the left, and the game is paused.
             EXPECT_TRUE(dialTakesThePress());
             Advance(1);
             Tap("PlayButton");
         }},
    };
    for (const auto& [route, close] : routes) {
        SCOPED_TRACE(route);
        Play();
        // A tap that throws fails only its own route, and the loop still reaches Quit() and tries
        // the others.
        EXPECT_NO_THROW(close());
        EXPECT_TRUE(dialTakesThePress());
        // The rod may already be turned when a paused game goes on, so the drag is measured from
        // here.
        const float before = RodAngle();
        DragAround(40, 0.2f);
        EXPECT_GT(RodAngle(), before + 20);
        Quit();
    }
}

}  // namespace
}  // namespace halvane::belvex
