// Reading a text eight bytes at a time, as one number whose first byte is the lowest. For the readers of long texts
// made of many short pieces, such as a query of thousands of keys, where a search call for each piece would cost more
// than reading its bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace halvane::scan {

inline constexpr std::size_t kWord = sizeof(std::uint64_t);
inline constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7f;
inline constexpr std::uint64_t kHighBits = ~kLowBits;

constexpr std::uint64_t EveryByte(unsigned char byte) {
    return 0x0101010101010101 * byte;
}

inline std::uint64_t EightBytesAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The bytes of `text` from `at` up to `end`, eight at most, with zeros in place of the others.
inline std::uint64_t BytesUpTo(std::string_view text, std::size_t at, std::size_t end) {
    std::uint64_t word = 0;
    if (text.size() - at >= kWord) {
        word = EightBytesAt(text.data() + at);
    } else {
        char rest[kWord] = {};
        std::copy(text.begin() + std::ptrdiff_t(at), text.end(), rest);
        word = EightBytesAt(rest);
    }
    const std::size_t count = end - at;
    return count >= kWord ? word : word & ((std::uint64_t{1} << 8 * count) - 1);
}

// The high bit of every byte of the word that is zero. Exact: no carry passes from one byte to the next.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
    return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

template <char... bytes>
constexpr std::uint64_t BytesOf(std::uint64_t word) {
    return (ZeroBytes(word ^ EveryByte(bytes)) | ...);
}

// Those below a space, and DEL.
constexpr std::uint64_t ControlBytes(std::uint64_t word) {
    const std::uint64_t belowSpace = ~(((word & kLowBits) + EveryByte(0x80 - ' ')) | word) & kHighBits;
    return belowSpace | ZeroBytes(word ^ EveryByte(0x7f));
}

// Calls back with the position of every byte that `found` marks, in order. `found` maps eight bytes to the high bits
// of those that it marks.
template <class Found, class Visit>
void ForEachByte(std::string_view text, Found found, Visit visit) {
    std::size_t at = 0;
    const auto visitAll = [&](std::uint64_t bits) {
        for (; bits; bits &= bits - 1) visit(at + std::size_t(std::countr_zero(bits)) / 8);
    };
    for (; text.size() - at >= kWord; at += kWord) visitAll(found(EightBytesAt(text.data() + at)));
    if (at < text.size())
        visitAll(found(BytesUpTo(text, at, text.size())) & ((std::uint64_t{1} << 8 * (text.size() - at)) - 1));
}

}  // namespace halvane::scan
