// Conversions between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace halvane::engine {

// Each byte that is no part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// Whether every byte is part of a valid sequence.
bool IsUtf8(std::string_view text);
// The start of `text` that fits in `bytes` and does not end inside a character, for a message that quotes it. Bytes
// that are no part of a character are cut where they stand.
std::string_view StartWithin(std::string_view text, std::size_t bytes);

}  // namespace halvane::engine
