/*
 * Walks a text from left to right with one index, `_at`, which never moves back. The reading
 * methods skip ASCII space first, so callers meet the next token whatever the spacing. One that
 * finds nothing returns none, false or an empty view and leaves the index at that spot, so the
 * caller can try another reading. A malformed or oversized number throws Refusal instead.
 */
#include "engine/render/drawing_screen/scanner.h"

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/text/utf8.h"

namespace halvane::engine::drawing_screen {
namespace {

// The white space of the drawing's grammar, which is ASCII only.
bool IsGrammarSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

}  // namespace

bool Scanner::AtEnd() {
    SkipSpace();
    return _at == _text.size();
}

char Scanner::Peek() {
    SkipSpace();
    return _at < _text.size() ? _text[_at] : '\0';
}

bool Scanner::Take(std::string_view word) {
    SkipSpace();
    if (!_text.substr(_at).starts_with(word)) return false;
    _at += word.size();
    return true;
}

void Scanner::SkipSeparator() {
    SkipSpace();
    // One comma at most: in "1,,2" the second is left for the next read, where no number starts.
    if (_at < _text.size() && _text[_at] == ',') ++_at;
    SkipSpace();
}

std::string_view Scanner::Word() {
    SkipSpace();
    const std::size_t start = _at;
    while (_at < _text.size() && IsAsciiLetter(_text[_at])) ++_at;
    return _text.substr(start, _at - start);
}

char Scanner::Next() {
    const char c = Peek();
    // The end is not stepped past, so `_at` stays within the text and substr(_at) cannot throw.
    if (c != '\0') ++_at;
    return c;
}

std::optional<double> Scanner::Number() {
    SkipSpace();
    std::size_t end = _at;
    const auto digitsFrom = [&](std::size_t at) {
        while (at < _text.size() && IsAsciiDigit(_text[at])) ++at;
        return at;
    };
    if (end < _text.size() && (_text[end] == '+' || _text[end] == '-')) ++end;
    const std::size_t integer = end;
    end = digitsFrom(end);
    std::size_t digits = end - integer;
    if (end < _text.size() && _text[end] == '.') {
        const std::size_t fraction = end + 1;
        end = digitsFrom(fraction);
        digits += end - fraction;
    }
    // A sign or a dot alone is no number. `_at` still stands before it, so RequireNumber can quote
    // the text from there.
    if (digits == 0) return std::nullopt;
    bool isSmall = false;
    if (end < _text.size() && (_text[end] == 'e' || _text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < _text.size() && (_text[exponent] == '+' || _text[exponent] == '-')) {
            isSmall = _text[exponent] == '-';
            ++exponent;
        }
        // Otherwise the letter is not part of the number, as in "1em".
        if (exponent < _text.size() && IsAsciiDigit(_text[exponent])) end = digitsFrom(exponent);
    }
    const std::string_view written = _text.substr(_at, end - _at);
    // std::from_chars accepts a leading minus but no plus.
    const std::string_view unsigned_ = written.starts_with('+') ? written.substr(1) : written;
    double value = 0;
    const auto [stop, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
    // std::from_chars reports too large and too small alike and leaves `value` unchanged, so the
    // exponent's sign decides: 1e-400 becomes 0, while 1e400 is refused.
    if (error == std::errc::result_out_of_range && isSmall) {
        value = 0;
    } else if (error == std::errc::result_out_of_range) {
        Refuse("the number {} is too large", written);
    } else if (error != std::errc() || stop != unsigned_.data() + unsigned_.size()) {
        Refuse("the number {} cannot be read", written);
    }
    if (std::abs(value) > kLargestNumber) Refuse("the number {} is too large", written);
    _at = end;
    return value;
}

double Scanner::RequireNumber(std::string_view what) {
    if (const auto number = Number()) return *number;
    Refuse("{} cannot be read at \"{}\"", what, StartWithin(Rest(), 20));
}

std::optional<bool> Scanner::Flag() {
    const char c = Peek();
    // Takes one character only: from "0110" two calls give 0 and 1, and Number then reads 10.
    if (c != '0' && c != '1') return std::nullopt;
    ++_at;
    return c == '1';
}

void Scanner::SkipSpace() {
    while (_at < _text.size() && IsGrammarSpace(_text[_at])) ++_at;
}

}  // namespace halvane::engine::drawing_screen
