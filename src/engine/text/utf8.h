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

}  // namespace halvane::engine
