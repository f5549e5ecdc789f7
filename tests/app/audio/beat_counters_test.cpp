/*
 * Checks when the beat counters strike, first by asking them directly and then through the systems
 * that drive them. Strikes feeds a counter evenly spaced times and collects those at which it
 * strikes, for comparison with tables of expected beats. The last test counts the flag entities
 * left in the contexts.
 */
#include "app/audio/beat_counters.h"

#include <gmock/gmock.h>

#include "app/audio/beat_systems.h"
#include "support/engine_harness.h"

namespace halvane {
namespace {

using enum BeatValue;
using Times = std::vector<float>;

// When a counter strikes in its first two seconds, in quarter notes at 120 a minute.
template <class Counter>
Times Strikes(Counter counter) {
    counter.AudioClip = std::make_shared<engine::AudioClip>();
    counter.Initialize();
    Times times;
    for (int step = 0; step < 32; ++step) {
        // A step is 1/16 of a second and a quarter note half a second, or 8 steps. Both divisions
        // are exact in float, so the times can be compared for equality.
        if (counter.CheckBeat(step / 16.0f)) times.push_back(step / 8.0f);
    }
    return times;
}

TEST(BeatCounters, StrikeOnTheirGrid) {
    const test::EngineHarness harness;
    // In the third case the scalar of 2 stretches the quarter to 2 and the eighth offset to 1,
    // which gives 1 and 3. In the fourth a sixteenth is taken off each half note: 2 - 0.25 = 1.75,
    // then 3.75. A length of None strikes once, at 0.
    const struct {
        BeatValue Length, Offset;
        bool Negative;
        int Scalar;
        Times Expected;
    } cases[] = {
        {QuarterBeat, None, false, 1, {0, 1, 2, 3}},
        {QuarterDottedBeat, None, false, 1, {0, 1.5, 3}},
        {QuarterBeat, EighthBeat, false, 2, {1, 3}},
        {HalfBeat, SixteenthBeat, true, 1, {1.75, 3.75}},
        {None, None, false, 1, {0}},
    };
    for (const auto& entry : cases) {
        BeatCounter counter;
        counter.BeatValue = entry.Length;
        counter.BeatOffset = entry.Offset;
        counter.NegativeBeatOffset = entry.Negative;
        counter.BeatScalar = entry.Scalar;
        EXPECT_EQ(Strikes(counter), entry.Expected);
    }

    PatternCounter pattern;
    EXPECT_EQ(Strikes(pattern), Times());
    // The pattern is two quarter notes long, so it starts over at 2.
    pattern.BeatValues = {QuarterBeat, EighthBeat, EighthBeat};
    EXPECT_EQ(Strikes(pattern), (Times{0, 1, 1.5, 2, 3, 3.5}));
}

TEST(BeatCounters, EachStrikeRaisesAFlagOfItsOwnOnTheAudioClock) {
    test::EngineHarness harness;
    harness.Advance(3);
    Contexts contexts;
    ecs::Feature systems;
    systems.Add<BeatCounterSystem>(contexts);
    systems.Add<PatternCounterSystem>(contexts);

    const auto pattern = std::make_shared<PatternCounter>();
    pattern->AudioClip = std::make_shared<engine::AudioClip>();
    pattern->BeatValues = {WholeBeat};
    pattern->Initialize();
    contexts.audio.CreateEntity().AddPatternCounter(pattern);
    for (int copy = 0; copy < 2; ++copy) {
        const auto counter = std::make_shared<BeatCounter>();
        counter->AudioClip = pattern->AudioClip;
        counter->BeatType = BeatType::UpBeat;
        counter->Initialize();
        contexts.audio.CreateEntity().AddBeatCounter(counter);
    }

    for (int frame = 0; frame < 45; ++frame) {
        systems.Execute();
        harness.Step();
    }
    // Two strikes from each of two identical counters: those that fall together do not share a
    // flag.
    EXPECT_EQ(contexts.audio.GetEntities(AudioMatcher::UpBeat()).size(), 4);
    EXPECT_EQ(contexts.audio.GetEntities(AudioMatcher::BeatPattern()).size(), 1);
}

}  // namespace
}  // namespace halvane
