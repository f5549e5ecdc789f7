/*
 * Covers the text helpers, from lists and case conversion to links and their queries. A query
 * passes from Uri::Parse to ParseQueryString, whose parameters ToString writes out again, so
 * several tests compare that text to see both order and content. Malformed links and repeated keys
 * come back as an empty optional, not as an exception.
 */
#include "util/strings.h"

#include <map>

#include <gmock/gmock.h>

#include "util/uri.h"

namespace halvane {
namespace {

using testing::ElementsAre;

TEST(StringsTest, ListsDropEmptyEntriesAndTrim) {
    EXPECT_EQ(JoinList({"", " a ", "b c", " "}), "a, b c");
    // The no-break space before "b c" is trimmed too. In UTF-8, "à" ends in the byte A0, so
    // trimming single bytes of that value would cut the letter in half.
    EXPECT_THAT(SplitList("a,\u00a0b c ,, ,à"), ElementsAre("a", "b c", "à"));
    EXPECT_THAT(SplitList(""), ElementsAre());
}

TEST(StringsTest, ConvertsCamelCase) {
    EXPECT_EQ(CamelCaseToUnderscoreCase("MainMenuView"), "main_menu_view");
    // Each capital gets its own underscore, except at the start of a word.
    EXPECT_EQ(CamelCaseToUnderscoreCase("Hello World ABC"), "hello world a_b_c");
}

TEST(UriTest, SplitsAbsoluteLinksAndRefusesTheRest) {
    // The scheme is lowered. The first "?" opens the query and the first "#" ends it, so the later
    // "?" in each part is plain text.
    const Uri uri = Uri::Parse("Belvex://play:7/a/b?level=3&next=x?y#top?z=1").value();
    EXPECT_THAT((std::array{uri.Scheme(), uri.Authority(), uri.Path(), uri.Query(), uri.Fragment()}),
                ElementsAre("belvex", "play:7", "/a/b", "level=3&next=x?y", "top?z=1"));
    EXPECT_EQ(HttpUtility::ParseQueryString(Uri::Parse("belvex://?level=3").value()),
              (QueryParameters{{"level", "3"}}));
    // In turn: nothing at all, an empty scheme, no colon, a slash before the colon, a scheme that
    // starts with a digit, and a raw line break.
    for (const char* text : {"", ":", "play?level=3", "a/b:c", "1a://b", "http://a\nb"}) {
        EXPECT_EQ(Uri::Parse(text), std::nullopt) << text;
    }
}

TEST(UriTest, ReadsOnlyPlainPairsOfAQuery) {
    // Skipped are the empty pair, "c" with no "=" and "d=1=2" with two. A "+" stays a plus, and a
    // broken escape such as "%4" or "%zz" stays as written, while "%65" becomes the key "e".
    const auto query = HttpUtility::ParseQueryString("a=1&b=%20x+%4&&c&d=1=2&%65=%zz%-1");
    EXPECT_EQ(HttpUtility::ToString(query.value()), "a=1&b= x+%4&e=%zz%-1");
    // Keys are compared after decoding: "%61" is "a", so this one is a repeat.
    EXPECT_EQ(HttpUtility::ParseQueryString("a=1&%61=2"), std::nullopt);
    EXPECT_EQ(HttpUtility::ToString(HttpUtility::ParseQueryString("level=3&b=2&a=1").value()), "level=3&b=2&a=1");
}

TEST(UriTest, ALongQueryKeepsItsOrderAndFindsEveryKey) {
    std::string query;
    // Keys count down, so a container that sorted them would give a different text below. 12345 %
    // 7 = 4 is the value looked up later.
    for (int key = 20'000; key > 0; --key) query += "k" + std::to_string(key) + "=" + std::to_string(key % 7) + "&";
    const auto parameters = HttpUtility::ParseQueryString(query + "first=0");
    ASSERT_TRUE(parameters);
    EXPECT_EQ(HttpUtility::ToString(*parameters), query + "first=0");
    for (const char* key : {"k20000", "k1", "k12345", "first"}) EXPECT_NE(parameters->find(key), parameters->end());
    EXPECT_EQ(parameters->find("k0"), parameters->end());
    EXPECT_EQ(parameters->at("k12345"), "4");
    EXPECT_EQ(HttpUtility::ParseQueryString(query + "k20000=1"), std::nullopt);

    // Keys that differ only late, or only by a zero byte, are told apart.
    const auto alike = HttpUtility::ParseQueryString("longer-key-2=b&a%00=d&longer-key-1=a&a=c").value();
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    EXPECT_EQ(HttpUtility::ToString(alike), std::string("longer-key-2=b&a\0=d&longer-key-1=a&a=c", 38));
    for (const auto& [key, value] : alike) EXPECT_EQ(alike.at(key), value);
    EXPECT_EQ(HttpUtility::ParseQueryString("longer-key-1=a&longer-key-2=b&longer-key-1=c"), std::nullopt);

    QueryParameters kept = {{"b", "1"}, {"a", "2"}, {"b", "3"}};
    // The first value of a key wins, both in the list above and on insertion.
    EXPECT_FALSE(kept.insert({"a", "4"}));
    EXPECT_EQ(HttpUtility::ToString(kept), "b=1&a=2");
    EXPECT_EQ(HttpUtility::ToString(std::map<std::string, std::string>{{"b", "1"}, {"a", "2"}}), "a=2&b=1");
}

TEST(UriTest, ParametersFindEveryKeyHoweverTheyWereMade) {
    std::map<std::string, std::string> message;
    for (int key = 0; key < 50; ++key) message["m" + std::to_string(key)] = std::to_string(key);
    const QueryParameters fromMessage(message);
    for (const auto& [key, value] : message) EXPECT_EQ(fromMessage.at(key), value);
    EXPECT_EQ(fromMessage.find("m50"), fromMessage.end());

    // A key added to a long query is found beside those that it had, even with a value taken from the query itself.
    auto grown = HttpUtility::ParseQueryString("a=%7E&" + HttpUtility::ToString(fromMessage)).value();
    EXPECT_TRUE(grown.insert({"copy", grown.at("a")}));
    EXPECT_FALSE(grown.insert({"m7", "again"}));
    EXPECT_EQ(grown.at("copy"), "~");
    EXPECT_EQ(grown.at("m7"), "7");
    // The 50 of the message, "a" and "copy"; the refused "m7" adds nothing.
    EXPECT_EQ(grown.size(), 52u);
}

TEST(UriTest, PercentEncodingCarriesAnyByte) {
    // A space becomes %20, not "+", and a letter outside ASCII is encoded byte by byte.
    EXPECT_EQ(PercentEncode("a-1 &=/é"), "a-1%20%26%3D%2F%C3%A9");
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(PercentDecode(PercentEncode(bytes)), bytes);
}

}  // namespace
}  // namespace halvane
