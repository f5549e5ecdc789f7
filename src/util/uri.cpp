#include "util/uri.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "util/strings.h"

namespace halvane {
namespace {

using engine::IsAsciiLetter;

bool IsLetterDigitOr(std::string_view others, char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
}

// Shortens `text` to what comes before the first `mark`, and returns what comes after it.
std::string_view CutOff(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    const std::string_view rest = at == text.npos ? "" : text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    text = Trim(text);
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    if (text.find(':') == text.npos || !IsAsciiLetter(text.front()) || std::ranges::any_of(text, isControl)) return {};

    Uri uri;
    uri._text = text;
    std::string_view rest = CutOff(text, ':');
    if (!std::ranges::all_of(text, [](char c) { return IsLetterDigitOr("+-.", c); })) return {};
    uri._scheme = ToLower(text);
    uri._fragment = CutOff(rest, '#');
    uri._query = CutOff(rest, '?');
    if (rest.starts_with("//")) {
        const std::size_t pathStart = std::min(rest.find('/', 2), rest.size());
        uri._authority = rest.substr(2, pathStart - 2);
        rest.remove_prefix(pathStart);
    }
    uri._path = rest;
    return uri;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterDigitOr("-._~", c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const char* const start = text.data();
        const bool escaped =
            text.size() >= 3 && *start == '%' && std::from_chars(start + 1, start + 3, byte, 16).ptr == start + 3;
        decoded += escaped ? static_cast<char>(byte) : *start;
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

const std::string& QueryParameters::at(std::string_view key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range(fmt::format("The query has no key \"{}\"", key));
    return entry->second;
}

bool QueryParameters::insert(Entry entry) {
    if (find(entry.first) != end()) return false;
    _entries.push_back(std::move(entry));
    return true;
}

std::optional<QueryParameters> HttpUtility::ParseQueryString(std::string_view query) {
    QueryParameters parameters;
    for (const std::string_view piece : Split(query, '&')) {
        const auto sides = Split(piece, '=');
        if (sides.size() != 2) continue;
        if (!parameters.insert({PercentDecode(sides[0]), PercentDecode(sides[1])})) return {};
    }
    return parameters;
}

std::optional<QueryParameters> HttpUtility::ParseQueryString(const Uri& uri) {
    return ParseQueryString(uri.Query());
}

std::string HttpUtility::ToString(const QueryParameters& query) {
    std::string text;
    for (const auto& [key, value] : query) text += fmt::format("{}{}={}", text.empty() ? "" : "&", key, value);
    return text;
}

}  // namespace halvane
