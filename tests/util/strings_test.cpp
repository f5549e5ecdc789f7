#include "util/strings.h"

#include <gmock/gmock.h>

#include "util/uri.h"

namespace halvane {
namespace {

using testing::ElementsAre;

TEST(StringsTest, ListsDropEmptyEntriesAndTrim) {
    EXPECT_EQ(JoinList({"", " a ", "b c", " "}), "a, b c");
    EXPECT_THAT(SplitList("a,\u00a0b c ,, ,à"), ElementsAre("a", "b c", "à"));
    EXPECT_THAT(SplitList(""), ElementsAre());
}

TEST(StringsTest, ConvertsCamelCase) {
    EXPECT_EQ(CamelCaseToUnderscoreCase("MainMenuView"), "main_menu_view");
    EXPECT_EQ(CamelCaseToUnderscoreCase("Hello World ABC"), "hello world a_b_c");
}

TEST(UriTest, SplitsAbsoluteLinksAndRefusesTheRest) {
    const Uri uri = Uri::Parse("Belvex://play:7/a/b?level=3&next=x?y#top?z=1").value();
    EXPECT_THAT((std::array{uri.Scheme(), uri.Authority(), uri.Path(), uri.Query(), uri.Fragment()}),
                ElementsAre("belvex", "play:7", "/a/b", "level=3&next=x?y", "top?z=1"));
    EXPECT_EQ(HttpUtility::ParseQueryString(Uri::Parse("belvex://?level=3").value()),
              (QueryParameters{{"level", "3"}}));
    for (const char* text : {"", ":", "play?level=3", "a/b:c", "1a://b", "http://a\nb"}) {
        EXPECT_EQ(Uri::Parse(text), std::nullopt) << text;
    }
}

TEST(UriTest, ReadsOnlyPlainPairsOfAQuery) {
    const auto query = HttpUtility::ParseQueryString("a=1&b=%20x+%4&&c&d=1=2&%65=%zz%-1");
    EXPECT_EQ(HttpUtility::ToString(query.value()), "a=1&b= x+%4&e=%zz%-1");
    EXPECT_EQ(HttpUtility::ParseQueryString("a=1&%61=2"), std::nullopt);
    EXPECT_EQ(HttpUtility::ToString(HttpUtility::ParseQueryString("level=3&b=2&a=1").value()), "level=3&b=2&a=1");
}

TEST(UriTest, PercentEncodingCarriesAnyByte) {
    EXPECT_EQ(PercentEncode("a-1 &=/é"), "a-1%20%26%3D%2F%C3%A9");
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(PercentDecode(PercentEncode(bytes)), bytes);
}

}  // namespace
}  // namespace halvane
