// Reads lists of numbers, flags and words, by the grammar of a drawing's attributes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace halvane::engine::drawing_screen {

class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool AtEnd();
    char Peek();
    // Takes `word` if it comes next.
    bool Take(std::string_view word);
    // A comma between two values, with any space around it, or space alone.
    void SkipSeparator();
    std::string_view Rest() const { return _text.substr(_at); }
    // The letters from here on.
    std::string_view Word();
    // One character, such as a command of a path.
    char Next();
    // Refuses a number that is too large or malformed; none when no number starts here.
    std::optional<double> Number();
    // Refuses, naming `what`, when no number starts here.
    double RequireNumber(std::string_view what);
    // The flags of an arc are single digits, which may stand right before the next number.
    std::optional<bool> Flag();

private:
    void SkipSpace();

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace halvane::engine::drawing_screen
