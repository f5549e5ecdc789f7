// How a piece of the screen refuses a drawing. ScreenDrawing catches it and names the file.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace halvane::engine::drawing_screen {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw Refusal(fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace halvane::engine::drawing_screen
