#include "app/localization/text_table.h"

#include <gmock/gmock.h>

namespace halvane {
namespace {

TEST(TextTableTest, ReadsEveryFormOfLine) {
    const struct {
        const char* Text;
        const char* Key;
        std::optional<std::string> Value;
    } cases[] = {
        {"\ufeffa = b=c \t", "a", "b=c"},
        {"=b", "", "b"},
        {"a=1\r\n\r  #a=2\rb=3", "a", "1"},
        {"\t#a=1", "#a", "1"},
        {"a=one \\\n   two", "a", "one two"},
        {"a=x\\\n\n# skipped\ny\\\r\nz", "a", "xyz"},
        {"a=1\nb=z\\\n", "b", std::nullopt},
        {"a=\"x\\ty\\q\" #\\n ", "a", "\"x\ty\\q\" #\n"},
        {"a=1\na=2\nA=3", "a", "2"},
        {"a=<${b}${b}>\nb=${c}\nc=x", "a", "<${c}${c}>"},
        {"a=${b}\nb=${a}", "a", "${a}"},
        {"a=${a}!", "a", "${a}!!"},
        {"=x\nb=y\na=${none} ${} ${b\\n${b} ${b", "a", "${none} ${} ${b\ny ${b"},
        {"\xff=\xc3 ${\xff}\xe2\x80", "\xff", "\xc3 \xc3 ${\xff}\xe2\x80\xe2\x80"},
    };
    for (const auto& [text, key, value] : cases) EXPECT_EQ(TextTable(text).Find(key), value) << text;
}

TEST(TextTableTest, ALineWithoutAKeyIsNamedInTheError) {
    for (const auto& entry : {std::pair{"a=1\nb \\\n c", "Invalid key: b c"}, {"a=1\n  \nb=2", "Invalid key: "}}) {
        EXPECT_THAT([&] { TextTable table(entry.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(entry.second)));
    }
}

// Lines joined by a backslash count as one.
TEST(TextTableTest, ALineBeyondAnyLabelIsRefused) {
    const std::string most(TextTable::kMostLineBytes - 2, 'x');
    EXPECT_EQ(TextTable("a=" + most).Find("a"), most);
    for (const std::string& text : {"a=" + most + "x", "a=" + most.substr(10) + "\\\n" + std::string(11, 'y')}) {
        EXPECT_THAT([&] { TextTable table(text); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith("A line is longer than 4096")));
    }
    // What it shows of the line ends before a character that it would cut in two, and bytes that are no part of one
    // are cut where they stand.
    const std::string invalid(5000, '\x80');
    const std::pair<std::string, std::string> shown[] = {
        {"a=" + std::string(37, 'x') + "\u00e9" + most, "a=" + std::string(37, 'x')},
        {invalid, invalid.substr(0, 40)},
        {"a=" + invalid, "a=" + invalid.substr(0, 38)}};
    for (const auto& [text, start] : shown) {
        EXPECT_THAT([&] { TextTable table(text); }, testing::ThrowsMessage<std::invalid_argument>(testing::Eq(
                                                        "A line is longer than 4096 bytes: " + start + "...")));
    }
    // A last line that still continues at the end is dropped, as a short one is.
    const TextTable dangling("a=1\nb=" + most + "yy\\");
    EXPECT_EQ(dangling.Find("a"), "1");
    EXPECT_EQ(dangling.Find("b"), std::nullopt);
}

}  // namespace
}  // namespace halvane
