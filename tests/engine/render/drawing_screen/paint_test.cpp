/*
 * Checks how ReadPaint turns a colour or a gradient reference into the text that is written out
 * again. A reference is looked up in the GradientTable passed by pointer, so the tests build one
 * from a small document. With a null table a reference is refused.
 */
#include "engine/render/drawing_screen/paint.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

TEST(DrawingPaintTest, WritesColoursAsTheRasteriserReadsThem) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"svg(<svg><linearGradient id="some"><stop/></linearGradient><radialGradient id="none"/></svg>)svg"));
    const GradientTable gradients(document.first_child());
    // Channels are rounded and clamped: 50% of 255 is 127.5 and becomes 128, 300 becomes 255, -1
    // becomes 0 and 7.4 becomes 7. A reference to a gradient without stops, or to none at all,
    // turns into "none" instead of a refusal.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" #aBc ", "#aBc"},
        {"#A0B0C0", "#A0B0C0"},
        {"rgb(100%, 50%, 0)", "rgb(255,128,0)"},
        {"rgb(300 -1 7.4)", "rgb(255,0,7)"},
        {"red", "red"},
        {"none", "none"},
        {"url(#some)", "url(#some)"},
        {"url(#none)", "none"},
        {"url(#missing)", "none"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(ReadPaint(text, &gradients), written) << text;
}

TEST(DrawingPaintTest, RefusesAnyOtherPaint) {
    for (const char* text : {"#abcd", "#ggg", "rgb(1,2)", "rgb(1,2,3) x", "rgba(1,2,3,1)", "", "currentColor2",
                             "averyveryverylongcolourname", "url(#a) red"}) {
        EXPECT_THAT([&] { ReadPaint(text, nullptr); }, testing::ThrowsMessage<Refusal>(HasSubstr("cannot be read")))
            << text;
    }
    // A stop's colour is never a gradient.
    EXPECT_THAT([] { ReadPaint("url(#a)", nullptr); },
                testing::ThrowsMessage<Refusal>(HasSubstr("the colour \"url(#a)\" cannot be read")));
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
