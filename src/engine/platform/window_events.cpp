/*
 * Empties SDL's event queue once per call and offers each event to two handlers: one translates it
 * into an input event for Input, the other pauses, resumes or warns the engine. Before that, SDL's
 * text input is brought in line with what Input asks for, so that typed text arrives only while an
 * entry is active. Waiting is separate and takes nothing from the queue.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"

namespace halvane::engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab},        {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},        {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},
};

std::optional<Key> ToKey(SDL_Keycode code) {
    // Counts from the first letter, so "c" becomes Key::A + 2. This needs the letters, and
    // likewise F1 to F12 below, to stand in Key without gaps and in SDL's order.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + (code - SDLK_F1));
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return std::nullopt;
}

// SDL reports the first finger as the mouse too.
std::optional<InputEvent> ToInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return PointerMoved{window.ToLogical({event.motion.x, event.motion.y})};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons leave the switch and yield no input.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return PointerChanged{window.ToLogical({event.button.x, event.button.y}),
                                  event.type == SDL_MOUSEBUTTONDOWN};
        case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats SDL_KEYDOWN, so KeyChanged can arrive as pressed several times
            // before its release.
            if (const auto key = ToKey(event.key.keysym.sym)) return KeyChanged{*key, event.type == SDL_KEYDOWN};
            break;
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
    }
    return std::nullopt;
}

void HandleLifecycle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_APP_LOWMEMORY) engine.NotifyLowMemory();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return engine.SetPaused(false);
    }
}

}  // namespace

bool PumpWindowEvents(const Window& window, Engine& engine) {
    Input& input = Input::Instance();
    // SDL is called only when the two states differ, not on every pump.
    if (input.IsTextEntryActive() != bool(SDL_IsTextInputActive())) {
        input.IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit stay unread.
        if (event.type == SDL_QUIT) return false;
        if (auto translated = ToInput(event, window)) input.Push(std::move(*translated));
        HandleLifecycle(event, engine);
    }
    return true;
}

void WaitForWindowEvent(int milliseconds) {
    // With null for the event, SDL leaves it in the queue, where the next PumpWindowEvents finds
    // it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace halvane::engine
