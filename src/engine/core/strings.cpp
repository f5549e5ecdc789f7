/*
 * Trims, splits and checks UTF-8 text without copying it. The views returned point into the
 * caller's text, which must outlive them. IsAbsoluteLink trims first, so its later checks see only
 * what lies between the outer white space.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>

#include "engine/core/text_scan.h"

namespace halvane::engine {
namespace {

// Each entry is one whole UTF-8 character of one to three bytes, and its size is what Trim has to
// remove. None starts or ends with another, so their order does not matter.
constexpr auto kWhiteSpace = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00a0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"});

// The bytes of the white-space character with which the text starts or ends; 0 when there is none.
std::size_t SpaceAtStart(std::string_view text) {
    const auto space = std::ranges::find_if(kWhiteSpace, [text](auto space) { return text.starts_with(space); });
    return space != kWhiteSpace.end() ? space->size() : 0;
}

std::size_t SpaceAtEnd(std::string_view text) {
    const auto space = std::ranges::find_if(kWhiteSpace, [text](auto space) { return text.ends_with(space); });
    return space != kWhiteSpace.end() ? space->size() : 0;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (const std::size_t bytes = SpaceAtStart(text)) text.remove_prefix(bytes);
    return TrimEnd(text);
}

std::string_view TrimEnd(std::string_view text) {
    while (const std::size_t bytes = SpaceAtEnd(text)) text.remove_suffix(bytes);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

bool IsAbsoluteLink(std::string_view text) {
    text = Trim(text);
    const std::size_t colon = text.find(':');
    // Finding a colon proves that the text is not empty, which front() requires.
    if (colon == text.npos || !IsAsciiLetter(text.front())) return false;
    const auto inScheme = [](char c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
    };
    bool hasControl = false;
    // Scans the part behind the colon as well, so a tab in the middle of a path rejects the link.
    scan::ForEachByte(text, scan::ControlBytes, [&hasControl](std::size_t) { hasControl = true; });
    return std::ranges::all_of(text.substr(0, colon), inScheme) && !hasControl;
}

}  // namespace halvane::engine
