/*
 * Rewrites text from left to right into new strings, and turns lists into text and back with the
 * same trimming in both directions.
 */
#include "util/strings.h"

#include <algorithm>

namespace halvane {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Each round drops the text up to the end of the match, so "aaa" with "aa" replaced by "b"
    // gives "ba". An empty from would be found at 0 forever.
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
        // A capital gets no underscore at the start or after white space: "Main Menu" gives "main
        // menu". Capitals in a row each get their own: "ABTest" gives "a_b_test".
        if (Lower(c) != c && !result.empty() && engine::TrimEnd(result).size() == result.size()) result += '_';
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
