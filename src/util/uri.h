// Links, their query strings, and percent-encoding.
#pragma once

#include <algorithm>
#include <initializer_list>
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

// Values by key, in the order in which the keys came, each key once. A key is found in logarithmic time, and a query
// of many thousand keys is read at once in n log n.
class QueryParameters {
public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    QueryParameters() = default;
    // Where a key occurs twice, the first value counts.
    QueryParameters(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) insert(entry);
    }
    // The data of a push message, which comes sorted by key.
    QueryParameters(const std::map<std::string, std::string>& values);
    // Nothing when a key occurs twice.
    static std::optional<QueryParameters> FromDistinctKeys(std::vector<Entry> entries);

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    const_iterator find(std::string_view key) const;
    // Throws std::out_of_range when the key is missing.
    const std::string& at(std::string_view key) const;
    // Changes nothing and returns false when the key is there already. Linear in the keys there, so meant for a few.
    bool insert(Entry entry);

    friend bool operator==(const QueryParameters& a, const QueryParameters& b) { return a._entries == b._entries; }

private:
    // The first of _byKey whose key is not less than `key`.
    std::vector<std::size_t>::const_iterator LowerBound(std::string_view key) const;

    std::vector<Entry> _entries;
    std::vector<std::size_t> _byKey;  // the positions in _entries, in the order of their keys
};

namespace HttpUtility {

// Decodes the pieces that are exactly key=value and skips the others. Nothing when a key occurs twice.
std::optional<QueryParameters> ParseQueryString(std::string_view query);
std::optional<QueryParameters> ParseQueryString(const Uri& uri);

// key=value&key=value in the order of the entries, without any encoding.
std::string ToString(const QueryParameters& query);

}  // namespace HttpUtility

}  // namespace halvane
