#include "util/strings.h"

#include <algorithm>
#include <array>

namespace halvane {
namespace {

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

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (const std::size_t bytes = SpaceAtStart(text)) text.remove_prefix(bytes);
    while (const std::size_t bytes = SpaceAtEnd(text)) text.remove_suffix(bytes);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string CamelCaseToUnderscoreCase(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (Lower(c) != c && !result.empty() && SpaceAtEnd(result) == 0) result += '_';
        result += Lower(c);
    }
    return result;
}

std::string JoinList(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        if (const auto trimmed = Trim(entry); !trimmed.empty()) text.append(text.empty() ? "" : ", ").append(trimmed);
    }
    return text;
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> entries;
    for (const std::string_view piece : Split(text, ',')) {
        if (const auto trimmed = Trim(piece); !trimmed.empty()) entries.emplace_back(trimmed);
    }
    return entries;
}

}  // namespace halvane
