// Text functions that the engine's readers share with the layers above, which util/strings.h adds to.
#pragma once

#include <string_view>
#include <vector>

namespace halvane::engine {

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Without the white space, ASCII or not, at both ends.
std::string_view Trim(std::string_view text);
// Without it at the end alone.
std::string_view TrimEnd(std::string_view text);
// Every piece, the empty ones too. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Whether the text, without the white space at its ends, reads as an absolute link: a scheme of ASCII letters, digits
// and "+-." that starts with a letter, a colon, and no control characters anywhere. The app's reader of links takes
// exactly these, and the engine counts links by it.
bool IsAbsoluteLink(std::string_view text);

}  // namespace halvane::engine
