/*
 * Splits a link into views of its trimmed text before copying the pieces, and converts
 * percent-encoding both ways, byte by byte. PercentDecode copies its input and lets
 * PercentDecodeInPlace work on the copy.
 */
#include "util/uri.h"

#include <algorithm>
#include <charconv>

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
    // Without the mark, the text stays whole and the rest is empty.
    const std::size_t at = text.find(mark);
    const std::string_view rest = at == text.npos ? "" : text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (!engine::IsAbsoluteLink(text)) return {};
    text = Trim(text);

    Uri uri;
    uri._text = text;
    std::string_view rest = CutOff(text, ':');
    uri._scheme = ToLower(text);
    // The fragment goes first, since it may hold a "?" of its own: "//shop/item?id=5#a?b" gives
    // the fragment "a?b", the query "id=5", the authority "shop" and the path "/item".
    uri._fragment = CutOff(rest, '#');
    uri._query = CutOff(rest, '?');
    if (rest.starts_with("//")) {
        // Without a further slash the authority runs to the end and the path is empty.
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
    std::string decoded(text);
    if (text.find('%') != text.npos) decoded.resize(PercentDecodeInPlace(decoded.data(), decoded.size()));
    return decoded;
}

std::size_t PercentDecodeInPlace(char* text, std::size_t size) {
    std::size_t written = 0;
    // The write position never passes the read position, so no byte is overwritten before it is
    // read: "a%20b" shrinks from 5 bytes to 3.
    for (std::size_t read = 0; read < size; ++written) {
        unsigned char byte = 0;
        const char* const digits = text + read + 1;
        // The size is checked first, which keeps both digits within the text.
        const bool escaped =
            size - read >= 3 && text[read] == '%' && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        text[written] = escaped ? static_cast<char>(byte) : text[read];
        read += escaped ? 3 : 1;
    }
    return written;
}

}  // namespace halvane
