/*
 * Checks trimming and the ASCII character tests at their edges.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace halvane::engine {
namespace {

TEST(EngineStringsTest, TrimsAnyWhiteSpaceAndTellsAsciiLettersAndDigits) {
    // The no-break and ideographic spaces take several bytes in UTF-8, so trimming has to go by
    // whole characters.
    EXPECT_EQ(Trim(" \t\u00a0a b\u3000\n"), "a b");
    EXPECT_EQ(Trim("\u2003"), "");
    EXPECT_EQ(TrimEnd(" a \v"), " a");
    for (const char c : {'a', 'z', 'A', 'Z'}) EXPECT_TRUE(IsAsciiLetter(c)) << c;
    // The first five are digits or direct neighbours of the letter ranges; the last is negative
    // where char is signed.
    for (const char c : {'0', '@', '[', '`', '{', '\xe9'}) EXPECT_FALSE(IsAsciiLetter(c)) << c;
    EXPECT_TRUE(IsAsciiDigit('0') && IsAsciiDigit('9') && !IsAsciiDigit('/') && !IsAsciiDigit(':'));
}

}  // namespace
}  // namespace halvane::engine
