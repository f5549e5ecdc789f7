/*
 * Checks the reading of path and point data, which is written out again in absolute commands with
 * plain spaces. While it writes, the reader appends the points of the outline to a vector and adds
 * each segment to a SegmentCount. Both belong to the caller, which lets one count run across
 * several outlines.
 */
#include "engine/render/drawing_screen/path_grammar.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

TEST(DrawingPathGrammarTest, WritesEveryCommandAgainInAbsoluteTerms) {
    struct Case {
        std::string_view Path, Written;
        std::size_t Points;
    };
    // A smooth command mirrors the last control point: (2, 1) about (2, 2) gives (2, 3), and for T
    // (1, 0) gives (3, 4). With no curve before it, S starts from the current point. "0110" is the
    // flags 0 and 1 and then x = 10, and the radius -2 loses its sign. After a close, a relative
    // move counts from the start of the closed outline, so 1 + 1 gives 2.
    const Case cases[] = {
        {"", "", 0},
        {"m1 1 2 0", "M 1 1 L 3 1", 2},
        {"M0 0H2V2h-1v-1Z", "M 0 0 L 2 0 L 2 2 L 1 2 L 1 1 Z", 5},
        {"M0 0C1 0 2 1 2 2S3 4 4 4", "M 0 0 C 1 0 2 1 2 2 C 2 3 3 4 4 4", 7},
        {"M0 0S1 1 2 2", "M 0 0 C 0 0 1 1 2 2", 4},
        {"M0 0Q1 0 2 2T4 4", "M 0 0 Q 1 0 2 2 Q 3 4 4 4", 5},
        {"M0 0A1 -2 30 0110 0", "M 0 0 A 1 2 30 0 1 10 0", 6},
        {"M1 1z m1 1", "M 1 1 Z M 2 2", 2},
    };
    for (const Case& given : cases) {
        // New for each case, since the reader adds to what they hold.
        std::vector<Point> points;
        SegmentCount segments;
        EXPECT_EQ(ReadPath(given.Path, points, segments), given.Written) << given.Path;
        EXPECT_EQ(points.size(), given.Points) << given.Path;
    }
    std::vector<Point> points;
    SegmentCount segments;
    // The minus sign starts a new number without a separator, so "3-4" is the point (3, -4).
    EXPECT_EQ(ReadPoints(" 1,2 3-4 ", points, segments), "1 2 3 -4");
    EXPECT_EQ(points.size(), 2);
}

TEST(DrawingPathGrammarTest, RefusesWhatItCannotRead) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"L1 1", "does not start with a move"},    {"M0 0L1", "the path cannot be read"},
        {"M0 0 Z 1 1", "the path cannot be read"}, {"M0 0 A1 1 0 2 1 1 1", "arc without its flags"},
        {"M0 0 X1", "the unknown command X"},      {"1 1", "the path cannot be read"},
    };
    for (const auto& [path, reason] : cases) {
        std::vector<Point> points;
        SegmentCount segments;
        EXPECT_THAT([&] { ReadPath(path, points, segments); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason)))
            << path;
    }
    std::vector<Point> points;
    SegmentCount segments;
    // Three numbers leave the second point without its y.
    EXPECT_THAT([&] { ReadPoints("1 2 3", points, segments); },
                testing::ThrowsMessage<Refusal>(HasSubstr("the points cannot be read")));
}

// A drawing's segments are counted across its outlines, and what lies past the limit is never read.
TEST(DrawingPathGrammarTest, StopsAtTheLimitOfSegments) {
    SegmentCount segments;
    segments.Add(9'998);
    std::vector<Point> points;
    EXPECT_THAT([&] { ReadPath("M0 0 L1 1 L2 2 L x", points, segments); },
                testing::ThrowsMessage<Refusal>(HasSubstr("more than 10000 segments")));
    EXPECT_EQ(points.size(), 2);
    // The same count is already full, so even a single point is too much.
    EXPECT_THAT([&] { ReadPoints("1 1", points, segments); },
                testing::ThrowsMessage<Refusal>(HasSubstr("more than 10000 segments")));
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
