/*
 * Pushes events into an input all at once, then steps through frames to see how they are spread
 * out. A frame takes events in order but stops where merging would hide something, so fast clicks
 * and keys survive while moves in a row add up.
 */
#include "engine/platform/input.h"

#include <gmock/gmock.h>

namespace halvane::engine {
namespace {

using testing::ElementsAre;

TEST(Input, ClicksWithinOneFrameAreAllDeliveredWhereTheyHappened) {
    Input input;
    for (const float x : {10.0f, 200.0f}) {
        input.Push(PointerChanged{{x, 5}, true});
        input.Push(PointerChanged{{x, 5}, false});
        input.Push(PointerMoved{{x + 50, 5}});
    }

    std::vector<std::pair<char, float>> seen;
    // Six events were pushed, so six frames suffice even at one event a frame. The release must
    // still report 10, not the 60 of the move after it.
    for (int frame = 0; frame < 6; ++frame) {
        input.BeginFrame();
        const PointerState& pointer = input.Pointer();
        if (pointer.Pressed) seen.emplace_back('v', pointer.Position.x);
        if (pointer.Released) seen.emplace_back('^', pointer.Position.x);
    }
    EXPECT_THAT(seen, ElementsAre(std::pair('v', 10), std::pair('^', 10), std::pair('v', 200), std::pair('^', 200)));
}

TEST(Input, TheMovesOfAFrameAreOneDrag) {
    Input input;
    input.Push(PointerChanged{{0, 0}, true});
    for (int step = 1; step <= 30; ++step) input.Push(PointerMoved{{step, 2 * step}});

    input.BeginFrame();
    // The press has a frame of its own at its own position; the thirty moves wait for the next
    // one.
    EXPECT_EQ(input.Pointer().Position, Vector2(0));
    input.BeginFrame();
    EXPECT_EQ(input.Pointer().Delta, Vector2(30, 60));
    input.BeginFrame();
    EXPECT_EQ(input.Pointer().Delta, Vector2(0));
    EXPECT_TRUE(input.Pointer().Held);
}

TEST(Input, QuickKeysAndTextKeepTheirOrderAndRepeatsAreNoPresses) {
    Input input;
    input.Push(TextTyped{"a"});
    for (const bool down : {true, true, false, true, false}) input.Push(KeyChanged{Key::Backspace, down});
    input.Push(TextTyped{"é"});

    std::string typed;
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        input.BeginFrame();
        // Strokes are put before text within a frame, so an "a" sharing its frame with a later
        // Backspace would come out as "<a". The second "down" comes while the key is held: it
        // makes a third stroke but no third press.
        typed += std::string(input.KeyStrokes().size(), '<') + input.TypedText();
        presses += input.WasPressed(Key::Backspace);
    }
    EXPECT_EQ(typed, "a<<<é");
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(input.IsHeld(Key::Backspace));
}

}  // namespace
}  // namespace halvane::engine
