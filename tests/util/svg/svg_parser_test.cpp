/*
 * Feeds small drawings to the parser and compares the shapes, styles and errors that come out,
 * then checks the curve class by itself. Drawing wraps a body in a root element and PathOf narrows
 * that to the points of one path. The arguments after the text are the number of curve points per
 * unit of length and the factor for positions.
 */
#include "util/svg/svg_parser.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "util/svg/svg_bspline.h"

namespace halvane {
namespace {

std::string Drawing(std::string_view body) {
    // Both sizes are needed here, since a root without a height is refused.
    return fmt::format(R"(<svg width="40" height="50%">{}</svg>)", body);
}

SvgPath PathOf(std::string_view commands) {
    // Two points per unit, positions unscaled. The call to at(0) throws if the parser found no
    // path.
    return SvgParser::Parse(Drawing(fmt::format(R"(<path d="{}"/>)", commands)), 2, 1).Paths.at(0);
}

TEST(SvgParser, PathCommandsBecomePoints) {
    // Besides turning y over, the parser thins the points. In "H5 H8" the middle one lies on the
    // straight line and goes, as do repeats and a start to which the end returns. Extra pairs
    // after M, the lower-case l and the Q are passed over. Fewer than two distinct points leave
    // nothing.
    const std::pair<std::string_view, std::vector<Vector2>> cases[] = {
        {" M0,0 L10,0\nL10 , 10 Z", {{0, 0}, {10, 0}, {10, -10}}},
        {"M0 0 H5 H8 V3", {{0, 0}, {8, 0}, {8, -3}}},
        {"M0,0 L1,1 L1,1", {{0, 0}, {1, -1}}},
        {"M0,0 L4,0 L0,0", {{4, 0}, {0, 0}}},
        {"M10-5L0,0", {{10, 5}, {0, 0}}},
        {"M1e-5-2E3L+1.5e+1,0", {{1e-5f, 2000}, {15, 0}}},
        {"M0,0 7,7 l1,1 Q2,2 3,3 L4,0", {{0, 0}, {4, 0}}},
        {"M0,0 C0,0 .5,0 .5,0", {{0, 0}, {0.25f, 0}, {0.5f, 0}}},
        {"M0,0 C0,0 0,0 0,0 L1,0", {{0, 0}, {1, 0}}},
        {"", {}},
        {"M3,3", {}},
        {"M3,3 L3,3 Z", {}},
    };
    for (const auto& [commands, points] : cases) EXPECT_EQ(PathOf(commands).Points, points) << commands;
    EXPECT_TRUE(PathOf("M0,0 L1,0 Z").IsClosed);
    // Only the capital letter closes a path.
    EXPECT_FALSE(PathOf("M0,0 L1,0 z").IsClosed);
    // A length of 10 at two points per unit.
    EXPECT_EQ(PathOf("M0,0 C3,0 7,0 10,0").Points.size(), 20);
}

TEST(SvgParser, PositionsAreScaledAndMirroredAndSizesAreNot) {
    // The raw string has a delimiter of its own because the body contains a bracket followed by a
    // quote, which would end a plain one.
    const SvgData data = SvgParser::Parse(Drawing(R"svg(
        <clipPath><rect width="9" height="9"/></clipPath>
        <g><rect id="door" x="2" y="3" width="4" height="5" transform="scale(2) rotate(-22.5 1 1)"/></g>
        <rect width="1" height="1"/> <circle cx="1" cy="2" r="3"/> <ellipse cx="4" cy="5" rx="6" ry="7"/>)svg"),
                                          1, 10);
    EXPECT_EQ(Vector2(data.Width, data.Height), Vector2(40, 100));
    // Three are written, but the one inside the clipPath is not drawn and so not kept.
    ASSERT_EQ(data.Rects.size(), 2);
    const SvgRect& door = data.Rects[0];
    // Positions take the factor of 10 and the size does not. Of the transform only the angle is
    // used: neither the scale nor the centre of rotation changes the result.
    EXPECT_EQ(std::tie(door.Id, door.Position, door.Size, door.Rotation),
              std::tuple("door", Vector2(20, -30), Vector2(4, 5), -22.5f));
    EXPECT_EQ(Vector3(data.Circles.at(0).Position, data.Circles.at(0).Radius), Vector3(10, -20, 3));
    const SvgEllipse& oval = data.Ellipses.at(0);
    EXPECT_EQ(Vector4(oval.Position, oval.RadiusX, oval.RadiusY), Vector4(40, -50, 6, 7));
}

TEST(SvgParser, FillAndStrokeComeFromTheStyleOrElseFromAttributes) {
    const test::LogCapture log;
    // Attributes, then the expected fill flag, colour and stroke width. A stroke without a width
    // counts as 1, a width without a stroke is enough for one, and the style beats the attribute.
    // An alpha of 0.5 becomes 80, and the unknown "plaid" gives black with no fill.
    const std::tuple<std::string_view, bool, std::string_view, float> cases[] = {
        {R"svg(fill="rgba(255,0,0,0.5)" stroke="red")svg", true, "FF000080", 1},
        {R"svg(fill="rgb(1, 2, 3)" stroke="none")svg", true, "010203FF", 0},
        {R"(fill="none" stroke-width="2.5")", false, "00000000", 2.5f},
        {R"(fill="red" style="stroke-width:3px; fill: #1aF")", true, "11AAFFFF", 3},
        {R"(fill="Teal")", true, "008080FF", 0},
        {R"(fill="plaid")", false, "000000FF", 0},
    };
    for (const auto& [attributes, hasFill, fill, width] : cases) {
        const auto shape = SvgParser::Parse(Drawing(fmt::format(R"(<path d="" {}/>)", attributes)), 1, 1).Paths.at(0);
        EXPECT_EQ(std::tie(shape.HasFill, shape.HTMLFillColor, shape.StrokeWidth, shape.HasStroke),
                  std::tuple(hasFill, fill, width, width > 0))
            << attributes;
    }
    // One line for six cases: "none" and the valid colours must not log anything.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("Color string: 'plaid' could not be parsed. Returning black."));
}

TEST(SvgParser, AMalformedDrawingIsRefusedWithItsReason) {
    // At one point per unit, a single curve of 600000 passes. Two in one path are refused as too
    // long a curve, while two separate paths come to 1200000 and break the limit for the whole
    // drawing.
    const std::pair<std::string, std::string> cases[] = {
        {"", "No document element"},
        {R"(<svg width="1" height="1"><path d="M0,0"/>)", "at byte"},
        {R"(<svg width="1"/>)", R"(<svg> has no "height")"},
        {Drawing(R"(<circle cx="1" cy="1" r="nan"/>)"), R"("nan" is not a number)"},
        {Drawing(R"(<path d="M0,0 L1..2,3"/>)"), R"("1..2" is not a number)"},
        {Drawing(R"(<path d="M0,0 C1,2 3.5"/>)"), "too few arguments in Command: C, Arguments: 1, 2, 3.5"},
        {Drawing(R"(<path d="H4"/>)"), "no point to start from"},
        {Drawing(R"(<path d="M0,0 C0,0 0,0 1e30,0"/>)"), "too long a curve"},
        // A few bytes asked for millions of points, and so for seconds and hundreds of megabytes.
        {Drawing(R"(<path d="M0,0 C0,0 0,0 600000,0 C0,0 0,0 0,0"/>)"), "too long a curve"},
        {Drawing(R"(<path d="M0,0 C0,0 0,0 600000,0"/><path d="M0,0 C0,0 0,0 600000,0"/>)"),
         "more than 1000000 points in the paths"},
        {Drawing(R"svg(<path d="" fill="rgba(1,2,3)"/>)svg"), "is not a colour"},
    };
    for (const auto& [text, reason] : cases) {
        // The matcher calls the lambda itself, so the exception is caught there and its text
        // searched for the reason.
        EXPECT_THAT([&] { SvgParser::Parse(text, 1, 1); },
                    testing::ThrowsMessage<SvgError>(testing::HasSubstr(reason)));
    }
}

TEST(SvgParser, AnExternalEntityIsNotRead) {
    const test::TemporaryFolder folder;
    // The file exists and holds a valid path, so reading it would give a second path. Instead the
    // reference between the tags adds nothing, and the one in the attribute stays as text.
    const std::string text = fmt::format(R"(<!DOCTYPE svg [<!ENTITY outside SYSTEM "file://{}">]>{})",
                                         folder.Write("outside.xml", R"(<path d="M1,1"/>)").string(),
                                         Drawing(R"(&outside;<path id="&outside;" d=""/>)"));
    const SvgData data = SvgParser::Parse(text, 1, 1);
    ASSERT_EQ(data.Paths.size(), 1);
    EXPECT_EQ(data.Paths[0].Id, "&outside;");
}

TEST(SvgBSpline, MapsBetweenDistanceAndProgressEvenWithNoLength) {
    // These control points give x = 8t³, so halfway in progress is only 1 of the 8 units in
    // distance.
    SvgBSpline cubed({}, {}, {}, {8, 0, 0});
    EXPECT_NEAR(cubed.Length(), 8, 1e-4f);
    EXPECT_NEAR(cubed.DistanceToProgress(1), 0.5f, 1e-3f);
    EXPECT_NEAR(cubed.ProgressToDistance(0.5f), 1, 1e-2f);
    EXPECT_NEAR(cubed.EvaluateFromDistance(5).Position.x, 5, 1e-2f);
    // Distances outside the curve are clamped to its ends. Past the end the tangent is 24t² at t =
    // 1, which is 24.
    EXPECT_EQ(cubed.DistanceToProgress(-1), 0);
    EXPECT_EQ(cubed.EvaluateFromDistance(9).Tangent, Vector3(24, 0, 0));
    EXPECT_EQ(cubed.GetBounds().Size, Vector3(8, 0, 0));

    // All four points coincide, so there is no length to divide by, and both directions must still
    // give 0.
    SvgBSpline point({}, {}, {}, {});
    EXPECT_EQ(point.DistanceToProgress(0), 0);
    EXPECT_EQ(point.ProgressToDistance(0.3f), 0);
}

}  // namespace
}  // namespace halvane
