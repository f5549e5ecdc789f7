/*
 * Checks a request before it reaches the network and orders header names without regard to case.
 * FindFault returns the first fault it meets, so that no part of a request can break out of its
 * own line in the message.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <strings.h>

namespace halvane::engine {
namespace {

// What HTTP allows as a method or as the name of a header.
bool IsToken(std::string_view text) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || kMarks.find(letter) != std::string_view::npos;
    });
}

bool IsOneLine(std::string_view text) {
    // The explicit length makes the zero byte part of the set. Such a byte would cut the text
    // short where it is passed on as a C string.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool HasScheme(const std::string& url, std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool HeaderNameLess::operator()(const std::string& left, const std::string& right) const {
    // "Content-Type" and "content-type" are neither less than the other, so a map holds one entry
    // for both.
    return strcasecmp(left.c_str(), right.c_str()) < 0;
}

std::string FindFault(const WebRequest& request) {
    if (request.Url.empty()) return "No address is configured";
    if (!HasScheme(request.Url, "http://") && !HasScheme(request.Url, "https://")) {
        return "The address must begin with http:// or https://";
    }
    if (!IsOneLine(request.Url)) return "The address holds a line break";
    if (!IsToken(request.Method)) return "The method is not valid";
    for (const auto& [name, value] : request.Headers) {
        if (!IsToken(name)) return "The name of a header is not valid";
        if (!IsOneLine(value)) return "The header " + name + " holds a line break";
    }
    return {};
}

}  // namespace halvane::engine
