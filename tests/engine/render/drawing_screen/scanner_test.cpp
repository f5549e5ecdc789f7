/*
 * Checks the cursor that reads numbers, flags, words and signs from the front of a text. A read
 * that succeeds moves past what it took, and one that finds nothing returns nullopt and leaves the
 * text in place, so that another kind of read can follow. A number that is too large throws a
 * Refusal.
 */
#include "engine/render/drawing_screen/scanner.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

TEST(DrawingScannerTest, ReadsNumbersAsTheGrammarWritesThem) {
    struct Case {
        std::string_view Text;
        std::optional<double> Number;
        std::string_view Rest;
    };
    // An "e" without digits after it is not an exponent, so "1em" gives 1 and leaves "em" for the
    // unit. A second point starts the next number, and a value too small for a double becomes 0.
    const Case cases[] = {
        {" 12", 12, ""},
        {"+2,3", 2, ",3"},
        {"-.5e1x", -5, "x"},
        {"1.5.5", 1.5, ".5"},
        {"1em", 1, "em"},
        {"1e-400", 0, ""},
        {"2E+2", 200, ""},
        {"-", std::nullopt, "-"},
        {".e1", std::nullopt, ".e1"},
        {"px", std::nullopt, "px"},
    };
    for (const Case& given : cases) {
        Scanner scanner(given.Text);
        EXPECT_EQ(scanner.Number(), given.Number) << given.Text;
        EXPECT_EQ(scanner.Rest(), given.Rest) << given.Text;
    }
}

TEST(DrawingScannerTest, RefusesNumbersBeyondTheRasterisersReach) {
    for (const char* text : {"100001", "1e6", "-1e400", "1e39"}) {
        EXPECT_THAT([&] { Scanner(text).Number(); }, testing::ThrowsMessage<Refusal>(HasSubstr("is too large")))
            << text;
    }
    // The limit itself is still accepted, and 100001 is the first whole number beyond it.
    EXPECT_EQ(Scanner("100000").Number(), 100'000);
    EXPECT_THAT([] { Scanner("x1").RequireNumber("the path"); },
                testing::ThrowsMessage<Refusal>(HasSubstr("the path cannot be read at \"x1\"")));
    // What it quotes ends before a character that it would cut in two.
    EXPECT_THAT([] { Scanner("x" + std::string(18, 'y') + "\u00e9z").RequireNumber("the path"); },
                testing::ThrowsMessage<Refusal>(testing::EndsWith("at \"x" + std::string(18, 'y') + "\"")));
}

TEST(DrawingScannerTest, ReadsFlagsWordsAndSeparators) {
    // Each flag takes a single digit, which leaves ".5" for the number. The failed third flag must
    // not use up any of it.
    Scanner scanner("01.5 , rotate(");
    EXPECT_EQ(scanner.Flag(), false);
    EXPECT_EQ(scanner.Flag(), true);
    EXPECT_EQ(scanner.Flag(), std::nullopt);
    EXPECT_EQ(scanner.Number(), 0.5);
    scanner.SkipSeparator();
    EXPECT_EQ(scanner.Word(), "rotate");
    EXPECT_TRUE(scanner.Take("("));
    EXPECT_TRUE(scanner.AtEnd());
    EXPECT_EQ(scanner.Next(), '\0');
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
