#include "util/uri.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <numeric>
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

// Where a key stands among the entries, with its first eight bytes as one number, which compares as the bytes do.
// Most keys differ there, and only the others are compared in full.
struct SortedKey {
    std::uint64_t Head;
    std::size_t Position;

    static SortedKey Of(std::string_view key, std::size_t position) {
        unsigned char bytes[sizeof(std::uint64_t)] = {};
        std::memcpy(bytes, key.data(), std::min(key.size(), sizeof bytes));
        std::uint64_t head = 0;
        for (const unsigned char byte : bytes) head = head << 8 | byte;
        return {head, position};
    }
};

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (!engine::IsAbsoluteLink(text)) return {};
    text = Trim(text);

    Uri uri;
    uri._text = text;
    std::string_view rest = CutOff(text, ':');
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
    if (text.find('%') == text.npos) return std::string(text);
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

QueryParameters::QueryParameters(const std::map<std::string, std::string>& values)
    : _entries(values.begin(), values.end()), _byKey(values.size()) {
    std::iota(_byKey.begin(), _byKey.end(), 0);
}

std::optional<QueryParameters> QueryParameters::FromDistinctKeys(std::vector<Entry> entries) {
    std::vector<SortedKey> sorted;
    sorted.reserve(entries.size());
    for (std::size_t position = 0; position < entries.size(); ++position) {
        sorted.push_back(SortedKey::Of(entries[position].first, position));
    }
    const auto keyOf = [&](const SortedKey& key) -> const std::string& { return entries[key.Position].first; };
    std::ranges::sort(sorted, [&](const SortedKey& a, const SortedKey& b) {
        return a.Head < b.Head || (a.Head == b.Head && keyOf(a) < keyOf(b));
    });
    const auto isTwice = [&](const SortedKey& a, const SortedKey& b) {
        return a.Head == b.Head && keyOf(a) == keyOf(b);
    };
    if (std::ranges::adjacent_find(sorted, isTwice) != sorted.end()) return {};

    QueryParameters parameters;
    parameters._entries = std::move(entries);
    parameters._byKey.reserve(sorted.size());
    for (const SortedKey& key : sorted) parameters._byKey.push_back(key.Position);
    return parameters;
}

std::vector<std::size_t>::const_iterator QueryParameters::LowerBound(std::string_view key) const {
    return std::ranges::lower_bound(
        _byKey, key, {}, [this](std::size_t position) -> std::string_view { return _entries[position].first; });
}

QueryParameters::const_iterator QueryParameters::find(std::string_view key) const {
    const auto position = LowerBound(key);
    if (position == _byKey.end() || _entries[*position].first != key) return end();
    return begin() + std::ptrdiff_t(*position);
}

const std::string& QueryParameters::at(std::string_view key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range(fmt::format("The query has no key \"{}\"", key));
    return entry->second;
}

bool QueryParameters::insert(Entry entry) {
    const auto position = LowerBound(entry.first);
    if (position != _byKey.end() && _entries[*position].first == entry.first) return false;
    _byKey.insert(position, _entries.size());
    _entries.push_back(std::move(entry));
    return true;
}

std::optional<QueryParameters> HttpUtility::ParseQueryString(std::string_view query) {
    std::vector<QueryParameters::Entry> entries;
    entries.reserve(std::size_t(std::ranges::count(query, '&')) + 1);
    for (const std::string_view piece : Split(query, '&')) {
        const std::size_t equals = piece.find('=');
        if (equals == piece.npos || piece.find('=', equals + 1) != piece.npos) continue;
        entries.emplace_back(PercentDecode(piece.substr(0, equals)), PercentDecode(piece.substr(equals + 1)));
    }
    return QueryParameters::FromDistinctKeys(std::move(entries));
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
