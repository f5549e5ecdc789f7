// What the monkey throws when the app breaks a promise.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace halvane::monkey {

template <class... Arguments>
void Require(bool condition, fmt::format_string<Arguments...> complaint, Arguments&&... arguments) {
    if (!condition) throw std::runtime_error(fmt::format(complaint, std::forward<Arguments>(arguments)...));
}

}  // namespace halvane::monkey
