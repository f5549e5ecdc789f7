// The parameters of a link's query: reading them, and finding a key among them.
#include <bit>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text_scan.h"
#include "util/uri.h"

namespace halvane {
namespace {

// Below this many keys, comparing them all is quicker than a table.
constexpr std::size_t kFewKeys = 8;

// Of the key that lies in `text` from `start` on. The bytes after it do not count.
std::uint64_t HashOf(std::string_view text, std::size_t start, std::size_t size) {
    std::uint64_t hash = size * 0x9e3779b97f4a7c15;
    for (std::size_t at = start; at < start + size; at += scan::kWord) {
        hash ^= scan::BytesUpTo(text, at, start + size);
        hash = (hash ^ hash >> 30) * 0xbf58476d1ce4e5b9;
        hash = (hash ^ hash >> 27) * 0x94d049bb133111eb;
        hash ^= hash >> 31;
    }
    return hash;
}

// Calls back with (key, value, whether either has a "%") for each piece between "&"s that is exactly key=value, still
// encoded. It reads the query once, since the pieces of a long one are many and short.
template <class Pair>
void ForEachPair(std::string_view query, Pair pair) {
    std::size_t start = 0, equals = 0;
    int equalsSigns = 0;
    bool isEncoded = false;
    const auto endPiece = [&](std::size_t end) {
        if (equalsSigns == 1)
            pair(query.substr(start, equals - start), query.substr(equals + 1, end - equals - 1), isEncoded);
        start = end + 1;
        equalsSigns = 0;
        isEncoded = false;
    };
    scan::ForEachByte(query, scan::BytesOf<'&', '=', '%'>, [&](std::size_t at) {
        if (query[at] == '&') {
            endPiece(at);
        } else if (query[at] == '=') {
            if (equalsSigns++ == 0) equals = at;
        } else {
            isEncoded = true;
        }
    });
    endPiece(query.size());
}

}  // namespace

QueryParameters::QueryParameters(const std::map<std::string, std::string>& values) {
    _entries.reserve(values.size());
    for (const auto& [key, value] : values) _entries.push_back({Append(key), Append(value)});
    IndexKeys();
}

QueryParameters::const_iterator QueryParameters::find(std::string_view key) const {
    if (_slots.empty()) {
        for (std::size_t entry = 0; entry < _entries.size(); ++entry) {
            if (TextOf(_entries[entry].Key) == key) return {*this, entry};
        }
        return end();
    }
    const std::uint64_t hash = HashOf(key, 0, key.size());
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = hash & mask; _slots[slot].Entry != 0; slot = (slot + 1) & mask) {
        const std::size_t entry = _slots[slot].Entry - 1;
        if (_slots[slot].Tag == std::uint32_t(hash >> 32) && TextOf(_entries[entry].Key) == key) return {*this, entry};
    }
    return end();
}

std::string_view QueryParameters::at(std::string_view key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range(fmt::format("The query has no key \"{}\"", key));
    return entry->second;
}

bool QueryParameters::insert(Entry entry) {
    if (find(entry.first) != end()) return false;
    // The entry may point into _text, which grows.
    const std::string added = std::string(entry.first) + std::string(entry.second);
    const Span both = Append(added);
    const auto keySize = std::uint32_t(entry.first.size());
    _entries.push_back({{both.Start, keySize}, {both.Start + keySize, both.Size - keySize}});
    _slots.clear();
    return true;
}

QueryParameters::Span QueryParameters::Append(std::string_view text) {
    if (_text.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Query parameters of 4 GiB or more");
    }
    const Span span{std::uint32_t(_text.size()), std::uint32_t(text.size())};
    _text.append(text);
    return span;
}

bool QueryParameters::IndexKeys() {
    _slots.clear();
    if (_entries.size() <= kFewKeys) return HasKeyTwice();
    // Half full at most, so that a free slot is near. Keys that need many more steps than that to find one were made to
    // collide; they are told apart by sorting instead.
    std::vector<Slot> slots(std::bit_ceil(2 * _entries.size()));
    const std::size_t mask = slots.size() - 1;
    std::size_t stepsLeft = 4 * _entries.size();
    for (std::size_t entry = 0; entry < _entries.size(); ++entry) {
        const Span key = _entries[entry].Key;
        const std::uint64_t hash = HashOf(_text, key.Start, key.Size);
        std::size_t slot = hash & mask;
        for (; slots[slot].Entry != 0; slot = (slot + 1) & mask) {
            const Slot& taken = slots[slot];
            if (taken.Tag == std::uint32_t(hash >> 32) && TextOf(_entries[taken.Entry - 1].Key) == TextOf(key)) {
                return true;
            }
            if (--stepsLeft == 0) return HasKeyTwice();
        }
        slots[slot] = {std::uint32_t(hash >> 32), std::uint32_t(entry + 1)};
    }
    _slots = std::move(slots);
    return false;
}

bool QueryParameters::HasKeyTwice() const {
    std::vector<std::string_view> keys;
    keys.reserve(_entries.size());
    for (const Stored& entry : _entries) keys.push_back(TextOf(entry.Key));
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) != keys.end();
}

std::optional<QueryParameters> HttpUtility::ParseQueryString(std::string_view query) {
    QueryParameters parameters;
    parameters.Append(query);
    char* const text = parameters._text.data();
    std::size_t pieces = 1;
    scan::ForEachByte(query, scan::BytesOf<'&'>, [&pieces](std::size_t) { ++pieces; });
    parameters._entries.reserve(pieces);
    ForEachPair(query, [&](std::string_view key, std::string_view value, bool isEncoded) {
        const auto spanOf = [&](std::string_view piece) {
            const std::size_t start = std::size_t(piece.data() - query.data());
            const std::size_t size = isEncoded ? PercentDecodeInPlace(text + start, piece.size()) : piece.size();
            return QueryParameters::Span{std::uint32_t(start), std::uint32_t(size)};
        };
        parameters._entries.push_back({spanOf(key), spanOf(value)});
    });
    if (parameters.IndexKeys()) return {};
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
