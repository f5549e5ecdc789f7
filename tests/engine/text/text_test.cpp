/*
 * Checks text on its way from raw bytes to laid-out lines: UTF-8 decoding, rich text tags, font
 * loading, and a block's wrapping, shrinking and link lookup. The fixture tests set a source on
 * one shared block and then query its layout. The wrapping and shrinking tests measure their box
 * widths from that block instead of fixing them in pixels.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

struct TextTest : testing::Test {
    // The text stays in Block afterwards; the shrinking test lays out the very word it measured
    // here.
    float WidthOf(std::string_view text) {
        Block.SetSource(text);
        return Block.PreferredWidth();
    }

    test::EngineHarness Harness;
    TextBlock Block;
};

TEST(Utf8Test, KeepsValidTextAndReplacesEachBadByte) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
    // Marks are counted by byte: a three-byte character cut after two bytes gives two. Overlong
    // forms, surrogates and values above U+10FFFF are bad as well.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a\x80z", U"a\ufffdz"},
        {"\xe2\x82", U"\ufffd\ufffd"},
        {"\xc3z", U"\ufffdz"},
        {"\xc0\xaf", U"\ufffd\ufffd"},
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"\xf4\x90\x80\x80\xff", U"\ufffd\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), characters);
        EXPECT_FALSE(IsUtf8(bytes)) << bytes;
    }
    // A replacement character that is really in the text is valid, so finding one after decoding
    // does not prove bad input.
    EXPECT_TRUE(IsUtf8("aé€😀\ufffd"));
}

TEST(RichTextTest, NestsColoursAndLeavesWhatIsNoTag) {
    // The first closing tag after c ends the red; the second has nothing to close and vanishes
    // without a trace in the text.
    const RichText text = ParseRichText("<color=#ff0000>a<color=#00ff0000>b</color>c</color></color>d", true);
    EXPECT_EQ(text.Characters, U"abcd");
    EXPECT_EQ(text.Styles[1].Tint, Color::Hex(0x00ff00, 0));
    EXPECT_EQ(text.Styles[2].Tint, Color::Hex(0xff0000));
    EXPECT_FALSE(text.Styles[3].Tint);
    EXPECT_EQ(ParseRichText("1 < <u>2</u> <color=#12> <link", true).Characters, U"1 < 2 <color=#12> <link");
}

TEST_F(TextTest, FontsLoadByNameAndKern) {
    Resources& resources = Resources::Instance();
    EXPECT_TRUE(Block.SetFont(resources.Load<Font>("Quicksand-Bold")));
    EXPECT_LT(WidthOf("ToTo"), 2 * (WidthOf("T") + WidthOf("o")) - 5);
    EXPECT_EQ(resources.Load<Font>("../quicksand/Quicksand-Bold"), nullptr);
    Harness.WriteAsset("fonts/Broken.ttf", "no font");
    EXPECT_THROW(resources.Load<Font>("Broken"), ResourceError);
}

TEST_F(TextTest, WrapsAtWordsAndReportsOverflow) {
    // The box holds two words, and three lines are too tall for it. Trailing spaces take no room,
    // and a hyphen allows a break. A word split for want of one also counts as overflow.
    const float width = WidthOf("turn turn");
    const struct {
        const char* Text;
        int Lines;
        bool Overflows;
    } cases[] = {
        {"", 1, false},
        {"turn turn   ", 1, false},
        {"turn turn turn", 2, false},
        {"a\n\nb", 3, true},
        {"turnturnturn", 2, true},
        {"turn-turnturn", 2, false},
        {"\xff\xfe 漢", 1, false},
    };
    for (const auto& each : cases) {
        Block.SetSource(each.Text);
        EXPECT_EQ(Block.Layout({width, 100}).LineCount, each.Lines) << each.Text;
        EXPECT_EQ(Block.Layout({width, 100}).Overflows, each.Overflows) << each.Text;
    }
    EXPECT_TRUE(Block.Layout({0, 0}).Overflows);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustOrMay) {
    const float width = WidthOf("Congratulations");
    Block.SetStyle({.Size = 40, .MinSize = 16});
    EXPECT_EQ(Block.Layout({width, 500}).FontSize, 40);
    // Half the width halves the size, 40 to 20. A quarter would need 10, so the minimum of 16
    // holds below.
    EXPECT_EQ(Block.Layout({width / 2, 500}).FontSize, 20);
    EXPECT_EQ(Block.Layout({width, 38}).FontSize, 30);
    EXPECT_EQ(Block.Layout({width / 4, 500}).FontSize, 16);
}

TEST_F(TextTest, FindsALinkOnEachOfItsLines) {
    Block.SetStyle({.Alignment = {0, 1}});
    Block.SetSource("Read the <link=\"https://a.example/?b=c\">privacy policy</link> now");
    const Vector2 box(330, 100);
    // The link breaks across two lines, and y grows upwards: 75 is on the first line, 25 on the
    // second. Either part yields the whole link.
    for (const Vector2 point : {Vector2(250, 75), Vector2(30, 25)}) {
        const auto link = Block.LinkAt(box, point);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->Id, "https://a.example/?b=c");
        EXPECT_EQ(link->Text, "privacy policy");
    }
    EXPECT_FALSE(Block.LinkAt(box, {30, 75}));
    EXPECT_FALSE(Block.LinkAt(box, {160, 25}));
}

}  // namespace
}  // namespace halvane::engine
