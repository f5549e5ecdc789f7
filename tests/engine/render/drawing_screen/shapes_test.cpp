/*
 * Checks how ReadGeometry turns one shape element into the attributes to write and the points of
 * its outline. GeometryOf parses the element and reads it in a view of 200 by 100, so percentages
 * give different results along x and y. Missing positions are written as 0, and negative sizes are
 * refused.
 */
#include "engine/render/drawing_screen/shapes.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;
using Attributes = std::vector<std::pair<std::string, std::string>>;

// The geometry of the one element written in `xml`, in a view of 200 by 100.
std::optional<Geometry> GeometryOf(std::string_view xml) {
    pugi::xml_document document;
    // The length is passed because a string_view need not end in a zero. EXPECT is used since
    // ASSERT can only return from a function without a result.
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
    SegmentCount segments;
    return ReadGeometry(document.first_child(), {200, 100}, segments);
}

TEST(DrawingShapesTest, WritesTheLengthsThatPlaceEachShape) {
    // A percentage counts against the side that it runs along: 10% of 200 is 20 and 50% of 100 is
    // 50. A circle's radius has no such side and takes the root of (200² + 100²) / 2, about
    // 158.11, so 10% gives 15.811388.
    const std::pair<std::string_view, Attributes> cases[] = {
        {R"svg(<rect x="10%" width="5px" height="50%" rx="1"/>)svg",
         {{"x", "20"}, {"y", "0"}, {"width", "5"}, {"height", "50"}, {"rx", "1"}}},
        {R"svg(<circle cx="1" r="10%"/>)svg", {{"cx", "1"}, {"cy", "0"}, {"r", "15.811388"}}},
        {R"svg(<ellipse rx="50%" ry="50%"/>)svg", {{"cx", "0"}, {"cy", "0"}, {"rx", "100"}, {"ry", "50"}}},
        {R"svg(<line x2="3" y2="4"/>)svg", {{"x1", "0"}, {"y1", "0"}, {"x2", "3"}, {"y2", "4"}}},
        {R"svg(<polygon points="1 2 3 4"/>)svg", {{"points", "1 2 3 4"}}},
        {R"svg(<path d="m1 2h3"/>)svg", {{"d", "M 1 2 L 4 2"}}},
    };
    for (const auto& [xml, written] : cases) {
        const auto geometry = GeometryOf(xml);
        ASSERT_TRUE(geometry) << xml;
        EXPECT_EQ(geometry->Written, written) << xml;
    }
    // A blank path is not an error but has no geometry, hence the optional result.
    EXPECT_FALSE(GeometryOf(R"svg(<path d=" "/>)svg"));
    EXPECT_EQ(GeometryOf(R"svg(<rect x="1" y="2" width="3" height="4"/>)svg")->Points.size(), 4);
}

TEST(DrawingShapesTest, RefusesNegativeSizes) {
    // A negative percentage is refused like a negative length, and one bad radius is enough even
    // when the other is fine.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"svg(<rect width="-1"/>)svg", "a <rect> has a negative size"},
        {R"svg(<rect ry="-1%"/>)svg", "a <rect> has a negative corner"},
        {R"svg(<circle r="-1"/>)svg", "a <circle> has a negative radius"},
        {R"svg(<ellipse rx="1" ry="-1"/>)svg", "a <ellipse> has a negative radius"},
        {R"svg(<line x1="1em"/>)svg", "the x1 \"1em\" is not a length"},
    };
    for (const auto& [xml, reason] : cases) {
        EXPECT_THAT([&] { GeometryOf(xml); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason))) << xml;
    }
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
