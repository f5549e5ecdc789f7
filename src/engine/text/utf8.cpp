/*
 * Decoding and checking both go through TakeCharacter, which shortens the view it is given by a
 * whole sequence or by one byte, so their loops come to an end on any input. EncodeUtf8 does no
 * checking of the code points it gets, and StartWithin looks only for the byte pattern that marks
 * the inside of a character.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace halvane::engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// Takes one valid sequence off the front, or else one byte.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by sequence length. It catches overlong forms: C0 80 decodes to 0, which is below
    // the 0x80 that two bytes must at least encode.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const std::string_view bytes = text;
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto length = std::size_t(std::countl_one(lead));
    if (length == 0) return lead;
    // A count of 1 is a continuation byte with no lead before it.
    if (length == 1 || length > 4 || length > bytes.size()) return kReplacement;

    char32_t character = lead & (0x7fu >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | char32_t(byte & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < kLeastOfLength[length] || character > 0x10ffff || surrogate) return kReplacement;
    // The bytes after the lead go only now. After a failure just the lead is gone, so E2 41 gives
    // U+FFFD and then "A".
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t before = text.size();
        // A valid U+FFFD takes three bytes.
        if (TakeCharacter(text) == kReplacement && before - text.size() == 1) return false;
    }
    return true;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadBits{0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t character : text) {
        // U+20AC has two following bytes: the lead is E0 | 2 = E2, and then come 82 and AC.
        int following = int(character >= 0x80) + int(character >= 0x800) + int(character >= 0x10000);
        bytes += char(kLeadBits[std::size_t(following)] | character >> 6 * following);
        while (following-- > 0) bytes += char(0x80 | (character >> 6 * following & 0x3f));
    }
    return bytes;
}

std::string_view StartWithin(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // A character is at most four bytes, so a cut inside one has at most three of them behind it.
    for (std::size_t cut = bytes; cut + 3 >= bytes && cut > 0; --cut) {
        // `text[cut]` is the first byte left out; unless it continues a character, the cut falls
        // between two.
        if ((text[cut] & 0xc0) != 0x80) return text.substr(0, cut);
    }
    return text.substr(0, bytes);
}

}  // namespace halvane::engine
