#include "games/belvex/level/level_files.h"

#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "games/belvex/level/star_counts.h"
#include "support/engine_harness.h"

namespace halvane::belvex {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kLevel = R"({"StopperRadius": 1, "TubeRadius": 0.3, "Size": 12, "Author": "nobody",
    "TubePoints": [{"x": 1}, {"y": 2}], "Rings": [{"Normal": {"x": 1}, "RadiusBig": 1.2, "RadiusSmall": 0.2}]})";

// Each level is taken where its reason is empty, and else refused for that reason.
void ExpectTakenOrRefused(test::EngineHarness& harness, std::span<const std::pair<std::string, std::string>> cases) {
    for (const auto& [text, reason] : cases) {
        harness.WriteAsset("Belvex/bounds.json", text);
        if (reason.empty()) {
            EXPECT_NO_THROW(LoadLevel("bounds")) << text;
        } else {
            EXPECT_THAT([] { LoadLevel("bounds"); },
                        ThrowsMessage<engine::ResourceError>(HasSubstr("Belvex/bounds.json: " + reason)));
        }
    }
}

constexpr std::string_view kRing = R"({"Normal": {"x": 1}, "RadiusBig": 1.2, "RadiusSmall": 0.2})";

std::string LevelWith(std::string_view from, std::string_view to) {
    return std::string(kLevel).replace(kLevel.find(from), from.size(), to);
}

std::string Repeated(std::string_view item, int count) {
    std::string list(item);
    for (int i = 1; i < count; ++i) list += fmt::format(", {}", item);
    return list;
}

TEST(LevelFilesTest, AbsentMembersAreZeroAndUnknownOnesIgnored) {
    test::EngineHarness harness;
    harness.WriteAsset("Belvex/small.json", kLevel);
    const LevelDataContainer level = LoadLevel("small");
    EXPECT_EQ(level.TubePoints, (std::vector<Vector3>{{1, 0, 0}, {0, 2, 0}}));
    EXPECT_EQ(level.Bounds(), (Bounds{Vector3(0), Vector3(12)}));
    EXPECT_EQ(level.Rings.at(0).RadiusBig, 1.2f);
}

TEST(LevelFilesTest, AnUnusableFileIsRefusedWithItsNameAndTheReason) {
    test::EngineHarness harness;
    const std::pair<std::string, std::string> cases[] = {
        {"{\"Rings\"", "line 1"},
        {LevelWith(", {\"y\": 2}", ""), "at least two points"},
        {LevelWith("\"Rings\": [", "\"Rings\": [], \"Other\": ["), "at least one ring"},
        {kLevel + std::string("\0garbage}}}", 11), "NUL"},
        {LevelWith("{\"y\": 2}", "{\"x\": 1.001}"), "TubePoints must not all lie within 0.01 of one spot"},
        {LevelWith("{\"x\": 1}, {\"y\": 2}", Repeated("{\"z\": 5}", 100)), "within 0.01 of one spot"},
    };
    for (const auto& [text, reason] : cases) {
        harness.WriteAsset("Belvex/bad.json", text);
        EXPECT_THAT([] { LoadLevel("bad"); },
                    ThrowsMessage<engine::ResourceError>(AllOf(HasSubstr("Belvex/bad.json"), HasSubstr(reason))));
    }
    EXPECT_THAT([] { LoadLevel("gone"); }, ThrowsMessage<engine::ResourceError>(HasSubstr("Belvex/gone.json")));
    harness.WriteAsset("Belvex/_names.json", R"({"LevelCount": 3, "LevelNames": []})");
    EXPECT_THAT([] { LoadLevelInfo(); }, ThrowsMessage<engine::ResourceError>(HasSubstr("at least one level")));
}

// Each number that the rod, the rings, the physics or the camera could not hold; the first is how a fuzzer's ring
// once sent the physics round for ever.
TEST(LevelFilesTest, ANumberBeyondWhatThePlayCanHoldIsRefusedByNameAndValue) {
    test::EngineHarness harness;
    const std::pair<std::string, std::string> cases[] = {
        {LevelWith("0.2", "1e+19"), "Rings[0].RadiusSmall must be at most 0.3, not 1e+19"},
        {LevelWith("1.2, \"RadiusSmall\": 0.2", "0.25, \"RadiusSmall\": 0.28"),
         "Rings[0].RadiusSmall must be at most 0.25, not 0.28"},
        {LevelWith("0.2", "-1"), "Rings[0].RadiusSmall must be at least 0.01, not -1"},
        {LevelWith("1.2", "1e-09"), "Rings[0].RadiusBig must be at least 0.01, not 1e-09"},
        {LevelWith("1.2", "1e400"), "number overflow parsing '1e400'"},
        {LevelWith("0.3", "0"), "TubeRadius must be at least 0.01, not 0"},
        {LevelWith("\"StopperRadius\": 1", "\"StopperRadius\": 1000"), "StopperRadius must be at most 100, not 1000"},
        {LevelWith("12", "-3"), "Size must be at least 0, not -3"},
        {LevelWith("12", "1e5"), "Size must be at most 100, not 100000"},
        {LevelWith("\"x\": 1}", "\"x\": 1e9}"), "TubePoints[0].x must be at most 100, not 1e+09"},
        {LevelWith("\"y\": 2", "\"y\": 1e60"), "TubePoints[1].y is too large: 1e+60"},
        {LevelWith("\"Normal\": {\"x\": 1}", "\"Normal\": {\"x\": -101}"), "Rings[0].Normal.x must be at least -100"},
        {LevelWith("\"Rings\": [", "\"Center\": {\"z\": 500}, \"Rings\": ["), "Center.z must be at most 100, not 500"},
        {LevelWith("{\"x\": 1}, {\"y\": 2}", Repeated("{\"x\": 1}", 513)), "TubePoints must hold at most 512, not 513"},
        {LevelWith("\"Rings\": [", "\"Rings\": [" + Repeated("{}", 20) + ", "), "Rings must hold at most 20, not 21"},
    };
    for (const auto& [text, reason] : cases) {
        harness.WriteAsset("Belvex/bad.json", text);
        EXPECT_THAT([] { LoadLevel("bad"); },
                    ThrowsMessage<engine::ResourceError>(HasSubstr("Belvex/bad.json: " + reason)));
    }
    harness.WriteAsset("Belvex/edge.json", LevelWith("\"Size\": 12", "\"Size\": 100"));
    EXPECT_EQ(LoadLevel("edge").Size, 100);
}

// What the window's drawing cost grows with beyond the rod's length: how thick the tube is, and how much of the screen
// the rings cover. Each bound is taken at its value and refused just beyond it; the stopper's radius did not matter.
TEST(LevelFilesTest, ATubeOrRingTooThickToDrawInTimeIsRefusedByNameAndValue) {
    test::EngineHarness harness;
    const std::pair<std::string, std::string> cases[] = {
        {LevelWith("0.3", "0.5"), ""},
        {LevelWith("0.3", "0.51"), "TubeRadius must be at most 0.5, not 0.51"},
        {LevelWith("0.2", "0.3"), ""},
        {LevelWith("1.2", "1.21"), "Rings[0].RadiusBig must be at most 1.2, not 1.21"},
        {LevelWith("0.2", "0.31"), "Rings[0].RadiusSmall must be at most 0.3, not 0.31"},
        {LevelWith("\"StopperRadius\": 1", "\"StopperRadius\": 100"), ""},
        // As many rings as 0.085 times the square of the field's size.
        {LevelWith(kRing, Repeated(kRing, 12)), ""},
        {LevelWith(kRing, Repeated(kRing, 13)), "Rings must hold at most 12 in a field of 12, not 13"},
    };
    ExpectTakenOrRefused(harness, cases);
}

// A rod to and fro along x, from -10 to 10, and on for `rest` beyond its last turn.
std::string RodOfLength(int stretches, float rest) {
    std::vector<std::string> points;
    for (int i = 0; i <= stretches; ++i) points.push_back(fmt::format("{{\"x\": {}}}", i % 2 == 0 ? -10 : 10));
    const float last = stretches % 2 == 0 ? -10 + rest : 10 - rest;
    if (rest > 0) points.push_back(fmt::format("{{\"x\": {}}}", last));
    return fmt::format("{}", fmt::join(points, ", "));
}

// What the window's drawing cost grows with: how long the rod is, and how near the camera it comes, which only a
// rod beyond the field can. Each bound is taken at its value and refused just beyond it.
TEST(LevelFilesTest, ARodTooLongOrBeyondTheFieldIsRefusedByNameAndValue) {
    test::EngineHarness harness;
    const std::string points = "{\"x\": 1}, {\"y\": 2}";
    const auto inField = [](std::string level, std::string_view size) {
        return level.replace(level.find("\"Size\": 12"), 10, fmt::format("\"Size\": {}", size));
    };
    const std::pair<std::string, std::string> cases[] = {
        {inField(LevelWith(points, RodOfLength(6, 0)), "20"), ""},
        {inField(LevelWith(points, RodOfLength(5, 20)), "20"), ""},
        {inField(LevelWith(points, RodOfLength(6, 0.5f)), "20"), "TubePoints must be at most 120 long, not 120.5"},
        {inField(LevelWith(points, RodOfLength(30, 0)), "30"), "TubePoints must be at most 120 long, not 600"},
        // In a smaller field, six times its size; below the smallest that the camera frames, as in that one.
        {LevelWith(points, RodOfLength(3, 12)), ""},
        {LevelWith(points, RodOfLength(3, 12.5f)), "TubePoints must be at most 72 long in a field of 12, not 72.5"},
        {inField(LevelWith(points, RodOfLength(3, 6.6f)), "10.5"), ""},
        {inField(LevelWith(points, RodOfLength(3, 7)), "10.5"),
         "TubePoints must be at most 66.6 long in a field of 11.1, not 67"},
        {LevelWith("{\"y\": 2}", "{\"x\": 12}"), ""},
        {LevelWith("{\"y\": 2}", "{\"z\": -12}"), ""},
        {LevelWith("{\"y\": 2}", "{\"x\": 12.5}"),
         "TubePoints[1] is 12.5 from the middle of the field, beyond the Size of 12"},
        {LevelWith("{\"y\": 2}", "{\"x\": 9, \"y\": 9}"),
         "TubePoints[1] is 12.7279 from the middle of the field, beyond"},
        // The camera frames the middle whatever the Center, so a Center moved towards it lets nothing nearer.
        {inField(LevelWith("{\"y\": 2}", "{\"z\": -12.5}"), "12, \"Center\": {\"z\": -12}"),
         "TubePoints[1] is 12.5 from the middle of the field, beyond the Size of 12"},
        {LevelWith("\"Size\": 12", "\"Size\": 0"),
         "TubePoints[0] is 1 from the middle of the field, beyond the Size of 0"},
    };
    ExpectTakenOrRefused(harness, cases);
}

TEST(StarCountsTest, SmallLevelsStillHaveThreeDifferentResults) {
    for (const auto [rings, one, two] : {std::array{1, -1, 0}, {2, 0, 1}, {3, 1, 2}, {5, 2, 4}, {10, 5, 8}}) {
        EXPECT_EQ(StarCounts::GetOneStarCount(rings), one) << rings;
        EXPECT_EQ(StarCounts::GetTwoStarCount(rings), two) << rings;
    }
}

}  // namespace
}  // namespace halvane::belvex
