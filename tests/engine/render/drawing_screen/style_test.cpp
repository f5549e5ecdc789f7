/*
 * Checks how ReadProperties gathers an element's attributes and its style into the list of
 * properties to write. The kind of element decides which properties count, the inherited
 * Properties supply the stroke that a child does not set, and a StyleContext carries what passes
 * between siblings. Unknown properties are dropped without a word, while known ones with values
 * that cannot be drawn are refused.
 */
#include "engine/render/drawing_screen/style.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;
using Written = std::vector<std::pair<std::string, std::string>>;

// Uses an empty gradient table and a new context for each call, so no stop offset carries over
// from one case to the next. Elements that depend on each other through the context need a shared
// one, as in the last test.
Properties PropertiesOf(std::string_view xml, Kind kind, const Properties& inherited = {}) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
    const GradientTable gradients;
    StyleContext context{gradients};
    return ReadProperties(document.first_child(), kind, inherited, context);
}

TEST(DrawingStyleTest, WritesWhatItReadAndLeavesOutTheRest) {
    struct Case {
        std::string_view Xml;
        Kind Of;
        Written Expected;
    };
    // The style wins over the attribute, so the first fill is red, and its empty declaration is
    // skipped. Values out of range are clamped: 150% opacity becomes 1, -1 becomes 0 and a miter
    // limit of 20 becomes 10. The expected lists are in the order of the names, not of the input.
    // A transform is kept on the root but dropped on a stop.
    const Case cases[] = {
        {R"svg(<g fill="blue" style="fill: red ;; stroke :none" class="a" onclick="b"/>)svg",
         Kind::Group,
         {{"fill", "red"}, {"stroke", "none"}}},
        {R"svg(<g opacity="150%" fill-opacity="-1" stroke-miterlimit="20"/>)svg",
         Kind::Group,
         {{"fill-opacity", "0"}, {"opacity", "1"}, {"stroke-miterlimit", "10"}}},
        {R"svg(<g stroke-linecap=" round" display="none" stroke-dasharray="none" id="a.b-1"/>)svg",
         Kind::Group,
         {{"display", "none"}, {"id", "a.b-1"}, {"stroke-linecap", "round"}}},
        {R"svg(<svg transform="translate(1)"/>)svg", Kind::Root, {{"transform", "matrix(1 0 0 1 1 0)"}}},
        {R"svg(<stop transform="translate(1)" offset="50%" stop-color="#fff"/>)svg",
         Kind::Stop,
         {{"offset", "0.5"}, {"stop-color", "#fff"}}},
        {R"svg(<linearGradient x1="5%" y2="2px" spreadMethod="pad" gradientUnits="userSpaceOnUse"/>)svg",
         Kind::Gradient,
         {{"gradientUnits", "userSpaceOnUse"}, {"x1", "5%"}, {"y2", "2"}}},
    };
    for (const Case& given : cases) EXPECT_EQ(PropertiesOf(given.Xml, given.Of).Written, given.Expected) << given.Xml;
}

TEST(DrawingStyleTest, InheritsTheStrokeThatWidensTheOutline) {
    const Properties outer = PropertiesOf(R"svg(<g stroke="#000" stroke-width="3px"/>)svg", Kind::Group);
    EXPECT_EQ(outer.StrokeWidth, 3);
    EXPECT_TRUE(outer.IsStroked);
    // The rectangle gives no width, so it keeps the group's 3 although its own style turns the
    // stroke off. Width and stroking are inherited apart from each other.
    const Properties inner = PropertiesOf(R"svg(<rect style="stroke: none"/>)svg", Kind::Shape, outer);
    EXPECT_EQ(inner.StrokeWidth, 3);
    EXPECT_FALSE(inner.IsStroked);
}

TEST(DrawingStyleTest, RefusesWhatIsNotDrawn) {
    // Dashes are refused even when they come from the style, though "none" passes in the test
    // above. The id with &quot; holds a real quote once parsed, which would end the attribute
    // early if it were written out as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"svg(<g stroke-linecap="bevel"/>)svg", "the stroke-linecap \"bevel\" is not drawn"},
        {R"svg(<g style="stroke-dasharray: 1"/>)svg", "dashed strokes"},
        {R"svg(<g xlink:href="#a"/>)svg", "a reference to another element"},
        {R"svg(<g id="1a"/>)svg", "the id \"1a\" is not a plain name"},
        {R"svg(<g id="a&quot;"/>)svg", "is not a plain name"},
        {R"svg(<g stroke-width="-1"/>)svg", "is not a length in pixels"},
        {R"svg(<g opacity="1px"/>)svg", "the opacity \"1px\" is not a number"},
        {R"svg(<g fill="#abcd"/>)svg", "the colour \"#abcd\" cannot be read"},
    };
    for (const auto& [xml, reason] : cases) {
        EXPECT_THAT([&] { PropertiesOf(xml, Kind::Group); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason))) << xml;
    }
}

// Each stop begins where the one before it ends, or later, until the next gradient.
TEST(DrawingStyleTest, KeepsTheOffsetsOfAGradientInOrder) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"svg(<g><stop offset=".6"/><stop offset=".2"/><stop offset="1"/></g>)svg"));
    const GradientTable gradients;
    StyleContext context{gradients};
    std::vector<std::string> offsets;
    // The three stops share one context, which remembers the last offset: .2 lies before .6 and is
    // raised to it, while 1 passes unchanged. The offset is the only property of each stop, so it
    // is the first one written.
    for (const pugi::xml_node stop : document.first_child().children()) {
        offsets.push_back(ReadProperties(stop, Kind::Stop, {}, context).Written.at(0).second);
    }
    // The nearest single-precision value to 0.6 is written here, hence the digits at the end.
    EXPECT_THAT(offsets, testing::ElementsAre("0.600000024", "0.600000024", "1"));
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
