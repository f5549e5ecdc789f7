// Links, their query strings, and percent-encoding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvane {

// An absolute link: scheme://authority/path?query#fragment. Its pieces are as written, not decoded.
class Uri {
public:
    // Nothing for a text without a scheme, or with control characters in it.
    static std::optional<Uri> Parse(std::string_view text);

    const std::string& ToString() const { return _text; }
    const std::string& Scheme() const { return _scheme; }  // in lower case
    const std::string& Authority() const { return _authority; }
    const std::string& Path() const { return _path; }
    const std::string& Query() const { return _query; }  // without the "?"
    const std::string& Fragment() const { return _fragment; }

    friend bool operator==(const Uri&, const Uri&) = default;

private:
    Uri() = default;

    std::string _text, _scheme, _authority, _path, _query, _fragment;
};

// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
// A plus sign, and a percent sign without two hexadecimal digits, stay as they are.
std::string PercentDecode(std::string_view text);
// The same where the text lies, which works because no byte grows. Returns the decoded size.
std::size_t PercentDecodeInPlace(char* text, std::size_t size);

class QueryParameters;

namespace HttpUtility {
std::optional<QueryParameters> ParseQueryString(std::string_view query);
}  // namespace HttpUtility

// Values by key, in the order in which the keys came, each key once. All the text lies in one buffer, so that a query
// of many thousand keys is read in a few allocations and freed in as many. Reading it and finding a key take time that
// grows with the bytes, as long as the keys spread over a table of hashes; keys made to crowd it are told apart by
// sorting, and then found by reading them all.
class QueryParameters {
public:
    // Points into the parameters, and is valid until they are changed or gone.
    using Entry = std::pair<std::string_view, std::string_view>;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry;
        using reference = Entry;
        using difference_type = std::ptrdiff_t;

        struct Arrow {
            Entry Target;
            const Entry* operator->() const { return &Target; }
        };

        const_iterator() = default;
        const_iterator(const QueryParameters& owner, std::size_t index) : _owner(&owner), _index(index) {}

        Entry operator*() const { return _owner->EntryAt(_index); }
        Arrow operator->() const { return {**this}; }
        const_iterator& operator++() { return ++_index, *this; }
        const_iterator operator++(int) { return {*_owner, _index++}; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a._index == b._index; }

    private:
        const QueryParameters* _owner = nullptr;
        std::size_t _index = 0;
    };

    QueryParameters() = default;
    // Where a key occurs twice, the first value counts.
    QueryParameters(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) insert(entry);
    }
    // The data of a push message.
    QueryParameters(const std::map<std::string, std::string>& values);

    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, _entries.size()}; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    const_iterator find(std::string_view key) const;
    // Throws std::out_of_range when the key is missing.
    std::string_view at(std::string_view key) const;
    // Changes nothing and returns false when the key is there already. It drops the table of hashes, so it is meant
    // for parameters of a few keys.
    bool insert(Entry entry);

    friend bool operator==(const QueryParameters& a, const QueryParameters& b) { return std::ranges::equal(a, b); }

private:
    friend std::optional<QueryParameters> HttpUtility::ParseQueryString(std::string_view query);

    // Where a piece of text lies in _text. Parameters are far shorter than 4 GiB.
    struct Span {
        std::uint32_t Start = 0;
        std::uint32_t Size = 0;
    };

    struct Stored {
        Span Key;
        Span Value;
    };

    // A place in the table of hashes: the top half of a key's hash, and one more than the position of its entry.
    struct Slot {
        std::uint32_t Tag = 0;
        std::uint32_t Entry = 0;  // 0 where the slot is free
    };

    std::string_view TextOf(Span span) const { return std::string_view(_text).substr(span.Start, span.Size); }
    Entry EntryAt(std::size_t index) const { return {TextOf(_entries[index].Key), TextOf(_entries[index].Value)}; }
    Span Append(std::string_view text);
    // Fills the table of hashes, or leaves it empty. Tells whether a key occurs twice.
    bool IndexKeys();
    bool HasKeyTwice() const;

    std::string _text;  // the keys and values, decoded, with whatever lay between them in the query
    std::vector<Stored> _entries;
    std::vector<Slot> _slots;  // empty for a few keys, or for keys that crowd it
};

namespace HttpUtility {

// Decodes the pieces that are exactly key=value and skips the others. Nothing when a key occurs twice.
std::optional<QueryParameters> ParseQueryString(std::string_view query);
std::optional<QueryParameters> ParseQueryString(const Uri& uri);

// key=value&key=value in the order of the entries, without any encoding.
std::string ToString(const QueryParameters& query);

}  // namespace HttpUtility

}  // namespace halvane
