// Links, their query strings, and percent-encoding.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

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

using QueryParameters = std::map<std::string, std::string>;

namespace HttpUtility {

// Decodes the pieces that are exactly key=value and skips the others. Nothing when a key occurs twice.
std::optional<QueryParameters> ParseQueryString(std::string_view query);
std::optional<QueryParameters> ParseQueryString(const Uri& uri);

// key=value&key=value, without any encoding.
std::string ToString(const QueryParameters& query);

}  // namespace HttpUtility

}  // namespace halvane
