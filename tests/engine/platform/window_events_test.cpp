/*
 * Pushes made-up SDL events through PumpWindowEvents and checks what reaches the input state and
 * the engine. Deliver queues the events, pumps them and then begins an input frame, and the tests
 * read the shared Input and Engine instances afterwards. The order matters, because the
 * expectations look at the frame that begins after the pump.
 */
#include "engine/platform/window_events.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

class WindowEvents : public testing::Test {
protected:
    // Returns whether the program goes on.
    bool Deliver(std::initializer_list<SDL_Event> events) {
        // Each event is copied, since the elements of an initializer_list are const and
        // SDL_PushEvent takes a pointer to a mutable event.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        const bool goesOn = PumpWindowEvents(_window, Engine::Instance());
        Input::Instance().BeginFrame();
        return goesOn;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the harness is
    // there before the window and outlives it.
    test::EngineHarness _harness;
    const Window _window{{.Size = glm::ivec2(270, 480), .Offscreen = true}};
};

TEST_F(WindowEvents, OnlyTheLeftButtonPressesAndPlacesAreLogical) {
    const PointerState& pointer = Input::Instance().Pointer();
    Deliver({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}});
    EXPECT_FALSE(pointer.Held);

    Deliver({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}}});
    EXPECT_TRUE(pointer.Pressed);
    // A window pixel counts by its centre, is doubled, and y turns upwards: (10 + 0.5) * 2 = 21
    // and 960 - (0 + 0.5) * 2 = 959. The move to (15, 20) below lands on (31, 919), hence a delta
    // of (10, -40).
    EXPECT_EQ(pointer.Position, Vector2(21, 959));

    Deliver({{.motion = {.type = SDL_MOUSEMOTION, .x = 15, .y = 20}}});
    EXPECT_EQ(pointer.Delta, Vector2(10, -40));

    Deliver({{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 15, .y = 20}}});
    EXPECT_TRUE(pointer.Released);
}

TEST_F(WindowEvents, KnownKeysAndTextComeThrough) {
    // SDLK_PAUSE yields no stroke and must not disturb its neighbours. The keys are pushed without
    // Deliver, so that they share one frame with the text that follows.
    for (const SDL_Keycode code : {SDLK_AC_BACK, SDLK_z, SDLK_PAUSE, SDLK_F12}) {
        SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
        SDL_PushEvent(&press);
    }
    Deliver({{.text = {.type = SDL_TEXTINPUT, .text = {'h', 'i'}}}});

    const auto strokes = Input::Instance().KeyStrokes();
    EXPECT_THAT(std::vector(strokes.begin(), strokes.end()), testing::ElementsAre(Key::Escape, Key::Z, Key::F12));
    EXPECT_EQ(Input::Instance().TypedText(), "hi");
}

TEST_F(WindowEvents, MinimisingPausesRestoringResumesAndClosingEnds) {
    EXPECT_TRUE(Deliver({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}}));
    EXPECT_TRUE(Engine::Instance().IsPaused());

    EXPECT_TRUE(Deliver({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}}));
    EXPECT_FALSE(Engine::Instance().IsPaused());

    EXPECT_FALSE(Deliver({{.type = SDL_QUIT}}));
}

}  // namespace
}  // namespace halvane::engine
