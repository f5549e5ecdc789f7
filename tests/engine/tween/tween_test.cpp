/*
 * Drives tweens and sequences frame by frame on a fixed clock and compares the animated value and
 * the log of callbacks with results worked out by hand. A tween is tied to an owner, may be held
 * by a slot, and may be placed in a sequence, which then runs it. Some tests step the clock,
 * others seek straight to a time. Unless a test sets another ease, the expected numbers include
 * the default one, which has covered three quarters of the way at half time.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/tweens.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TweenTest : testing::Test {
    // Each step is a tenth of a second, so frame counts in the tests read as tenths.
    TweenTest() { Harness.SetFrameRate(10); }

    // The start is not passed in: the tween takes it from Value through the getter, so what ran
    // before decides where it begins.
    Tween LinearTo(float to, float duration) {
        const auto get = [this] { return Value; };
        const auto set = [this](float value) { Value = value; };
        return TweenProperty(Owner, get, set, to, duration).SetEase(Ease::Linear);
    }
    Tween::Callback Note(std::string call) {
        return [this, call] { Calls.push_back(call); };
    }
    // Rounding to thousandths removes the error that adding up frame times leaves, so that tests
    // can compare exactly.
    float ValueAfter(int frames) {
        Harness.Step(frames);
        return std::round(Value * 1000) / 1000;
    }

    // The harness must stay the first member: Target's initialiser already needs the scene, and
    // the harness has to outlive the members below it.
    test::EngineHarness Harness;
    Trackable Owner;
    Node& Target = Scene::Instance().CreateNode("Target");
    float Value = 0;
    std::vector<std::string> Calls;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
    // The loop ends at InOutFlash, so an ease added after that one would not be covered. The
    // tolerance of 0.035 for 1/2000 of the time allows a slope of up to 70.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutFlash); ++ease) {
        const auto at = [ease](int step) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 2000); };
        for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.035f) << ease << " " << step;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
    EXPECT_EQ(ParseEase("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(ParseEase("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(ParseEase("Out"), std::nullopt);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    const Tween tween = TweenScale(Target, 6, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Harness.Step(4);
    // This falls at 0.4 s, still within the delay, so the tween must start from 2. Half a second
    // into its run it is at 2 + 4 * 0.75 = 5; a start read at creation would give 4.75.
    Target.SetLocalScale(Vector3(2));
    Harness.Step(6);
    EXPECT_NEAR(Target.LocalScale().x, 5, 1e-4f);
    Harness.Step(5);
    EXPECT_EQ(Target.LocalScale(), Vector3(6));
    EXPECT_THAT(Calls, ElementsAre("complete", "kill"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    TweenSlot slot;
    slot = LinearTo(10, 1).OnComplete(Note("never")).OnKill(Note("killed"));
    Harness.Step(3);
    // Assigning to the slot kills the first tween at 3, with its kill callback but no completion.
    // The sequence goes on from there: 3 + (4 - 3) * 0.5 = 3.5.
    slot = Sequence(Owner).Append(LinearTo(4, 1)).AppendCallback(Note("inner")).OnComplete(Note("complete"));
    EXPECT_EQ(ValueAfter(5), 3.5f);
    slot.Complete();
    // The second call finds a finished sequence and must not repeat the callbacks.
    slot.Complete();
    EXPECT_EQ(Value, 4);
    EXPECT_THAT(Calls, ElementsAre("killed", "inner", "complete"));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrItsSlot) {
    TweenScale(Target, 2, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The sequence belongs to Owner, so it survives the loss of Target: its first entry has
    // nothing left to move, yet the second still brings Value to 1. Its entries do not add to the
    // live count, hence three below.
    Sequence(Owner).Append(TweenPosition(Target, kUp, 1)).Append(LinearTo(1, 1));
    {
        // Leaving the scope ends the call without its kill callback, unlike assigning a new tween
        // to the slot.
        TweenSlot slot;
        slot = DelayedCall(Owner, 1, Note("late")).OnKill(Note("kill"));
        EXPECT_EQ(Tweens::Instance().LiveCount(), 3u);
    }
    Target.Destroy();
    EXPECT_EQ(ValueAfter(20), 1);
    EXPECT_THAT(Calls, IsEmpty());
    EXPECT_EQ(Tweens::Instance().LiveCount(), 0u);
}

TEST_F(TweenTest, SequencePlacesItsEntries) {
    // Join starts with the entry placed last, whether that was appended or inserted. The first
    // Join starts at 0.2 and ends at 0.3; the second starts at 0.4 with the inserted call and ends
    // at 0.4 + 0.1 + 0.2 = 0.7. That is later than the appended 0.6, so the closing callback lands
    // at 0.7.
    const Sequence sequence = Sequence(Owner)
                                  .AppendInterval(0.2f)
                                  .Append(DelayedCall(Owner, 0.4f, Note("0.6")))
                                  .Join(DelayedCall(Owner, 0.1f, Note("0.3")))
                                  .Insert(0.4f, DelayedCall(Owner, 0.1f, Note("0.5")))
                                  .Join(DelayedCall(Owner, 0.2f, Note("0.7")).SetDelay(0.1f))
                                  .AppendCallback(Note("end"))
                                  .InsertCallback(0, Note("start"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
    Harness.Step(6);
    EXPECT_THAT(Calls, ElementsAre("start", "0.3", "0.5", "0.6"));
    Harness.Step();
    EXPECT_THAT(Calls, ElementsAre("start", "0.3", "0.5", "0.6", "0.7", "end"));
    // An endless entry has no end at which anything could follow it, so a sequence refuses it.
    EXPECT_THROW(Sequence(Owner).Append(LinearTo(1, 1).SetLoops(kLoopForever)), std::logic_error);
}

TEST_F(TweenTest, LoopsRestartFromTheStartValuesOrRunBack) {
    // A lap lasts 0.55 s, which no whole number of frames hits, so the remainder has to carry
    // over. At 0.5 s the value is 2 + 6 * 0.1 / 0.15 = 6. At 0.6 s the next lap is 0.05 s old and
    // back at 0, and at 0.8 s it has reached 2 * 0.05 / 0.2 = 0.5.
    const Sequence loop = Sequence(Owner)
                              .AppendInterval(0.2f)
                              .Append(LinearTo(2, 0.2f))
                              .Append(LinearTo(8, 0.15f))
                              .AppendCallback(Note("lap"))
                              .SetLoops(kLoopForever);
    EXPECT_EQ(ValueAfter(5), 6);
    EXPECT_EQ(ValueAfter(1), 0);
    EXPECT_EQ(ValueAfter(2), 0.5f);
    Harness.Step(4);
    EXPECT_THAT(Calls, ElementsAre("lap", "lap"));
    loop.Kill();

    LinearTo(10, 1).SetLoops(2, LoopType::Yoyo);
    // After 1.3 s the second loop has run back 0.3 s from 10, which gives 7.
    EXPECT_EQ(ValueAfter(13), 7);
    EXPECT_EQ(ValueAfter(20), 0);
}

TEST_F(TweenTest, SeekingGoesBothWaysWithoutCallbacks) {
    const Sequence drag = Sequence(Owner).Append(LinearTo(10, 1)).Append(LinearTo(30, 1)).OnComplete(Note("complete"));
    // Times outside the sequence are clamped to its ends. A sought sequence also holds still:
    // three frames pass before each check, and even a seek past the end does not complete it.
    for (const auto& [time, value] : {std::pair{1.5f, 20}, {5, 30}, {0.5f, 5}, {-1, 0}, {1.25f, 15}}) {
        drag.Seek(time);
        EXPECT_EQ(ValueAfter(3), static_cast<float>(value)) << time;
    }
    EXPECT_THAT(Calls, IsEmpty());
    drag.Play();
    // Play resumes from the last seek: 1.25 + 0.1 s is 0.35 into the second entry, 10 + 20 * 0.35
    // = 17.
    EXPECT_EQ(ValueAfter(1), 17);
}

TEST_F(TweenTest, OnlyUnscaledCallsRunWhileTimeStands) {
    Clock::Instance().SetTimeScale(0);
    DelayedCall(Owner, 0.5f, Note("scaled"));
    DelayedCall(Owner, 0.5f, Note("unscaled")).SetUnscaled();
    Harness.Step(10);
    EXPECT_THAT(Calls, ElementsAre("unscaled"));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    SequenceSlot slot;
    Tween victim;
    // Runs inside the sequence that the slot holds, so the first assignment kills the sequence
    // being updated. Each further one kills its predecessor, leaving a single survivor, which may
    // not run before the next frame.
    const auto replace = [&] {
        victim.Kill();
        for (int i = 0; i < 100; ++i) slot = Sequence(Owner).AppendCallback(Note("new"));
    };
    slot = Sequence(Owner).AppendCallback(replace).AppendCallback(Note("never")).OnComplete(Note("never"));
    victim = DelayedCall(Owner, 0, Note("never"));
    Harness.Step();
    EXPECT_THAT(Calls, IsEmpty());
    Harness.Step();
    EXPECT_THAT(Calls, ElementsAre("new"));
}

TEST_F(TweenTest, PunchSwingsOutAndComesBack) {
    const Tween punch = PunchScale(Target, {0.1f, 0.1f, 0}, 0.5f, 8);
    // The first peak comes at 0.5 / 8 = 0.0625 s with the full 0.1; by 0.19 s the scale has swung
    // to the other side of 1.
    punch.Seek(0.0625f);
    EXPECT_NEAR(Target.LocalScale().x, 1.1f, 1e-4f);
    punch.Seek(0.19f);
    EXPECT_LT(Target.LocalScale().x, 0.95f);
    punch.Complete();
    EXPECT_EQ(Target.LocalScale(), Vector3(1));
}

TEST_F(TweenTest, RotatingTakesTheShortWayAndTurningTheWholeAngle) {
    // From 0 to 340 the short way is 20 degrees backwards, so halfway is 350. The turn then starts
    // at 350 and adds half of 400, which is 550, or 190.
    TweenLocalRotation(Target, {0, 0, 340}, 1).SetEase(Ease::Linear).Seek(0.5f);
    EXPECT_NEAR(ToEuler(Target.LocalRotation()).z, 350, 0.01f);
    TweenTurn(Target, {0, 0, 400}, 1).SetEase(Ease::Linear).Seek(0.5f);
    EXPECT_NEAR(ToEuler(Target.LocalRotation()).z, 190, 0.01f);
}

TEST_F(TweenTest, PathsStartAtTheNodeAndKeepAnEvenSpeed) {
    // The node's own position is the first point, so the path is 1 + 3 units long. After two of
    // four seconds it is one unit past the corner.
    const Tween corner = TweenPath(Target, {{1, 0, 0}, {1, 3, 0}}, 4, PathType::Linear).SetEase(Ease::Linear);
    corner.Seek(2);
    EXPECT_LT(glm::distance(Target.Position(), Vector3(1, 1, 0)), 1e-4f);

    const std::vector<Vector3> arch{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const Path curve(arch, PathType::CatmullRom, 10);
    EXPECT_LT(glm::distance(curve.PointAt(0.5f), kUp), 1e-4f);
    // On the straight line between the first two points y - x is exactly 1, so a larger value
    // shows that the curve bulges outwards.
    EXPECT_GT(curve.PointAt(0.4f).y - curve.PointAt(0.4f).x, 1.05f);
    EXPECT_EQ(curve.PointAt(1.2f), kRight);
    EXPECT_EQ(Path({&kUp, 1}, PathType::CatmullRom, 10).PointAt(0.5f), kUp);
}

TEST_F(TweenTest, FadingLeavesTheOtherChannelsAlone) {
    auto& target = Target.Add<SpriteRenderer>();
    TweenAlpha(target, 0, 1);
    Harness.Step(5);
    // Black also puts alpha back to opaque halfway through. The tween writes its own alpha over
    // that but must keep the new colour.
    target.Tint = kBlack;
    Harness.Step(5);
    EXPECT_EQ(target.Tint, kClear);
}

TEST_F(TweenTest, RectangleTweensOfDifferentValuesRunSideBySide) {
    RectTransform& rect = RectTransform::Of(Target);
    // At half time the ease gives 0.75: the anchors have moved 0.75 to the right and x is 40 *
    // 0.75 = 30. The y tween ended at 0.2 s and must hold its 7.
    Sequence(Owner)
        .Append(TweenAnchors(rect, {1, 0}, {2, 1}, 1))
        .Join(TweenAnchoredX(rect, 40, 1))
        .Join(TweenAnchoredY(rect, 7, 0.2f))
        .Seek(0.5f);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.75f, 0));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1.75f, 1));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(30, 7));
}

}  // namespace
}  // namespace halvane::engine
