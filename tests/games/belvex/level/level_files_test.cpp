#include "games/belvex/level/level_files.h"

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
    "TubePoints": [{"x": 1}, {"y": 2}], "Rings": [{"Normal": {"x": 1}, "RadiusBig": 1.5, "RadiusSmall": 0.2}]})";

std::string LevelWith(std::string_view from, std::string_view to) {
    return std::string(kLevel).replace(kLevel.find(from), from.size(), to);
}

TEST(LevelFilesTest, AbsentMembersAreZeroAndUnknownOnesIgnored) {
    test::EngineHarness harness;
    harness.WriteAsset("Belvex/small.json", kLevel);
    const LevelDataContainer level = LoadLevel("small");
    EXPECT_EQ(level.TubePoints, (std::vector<Vector3>{{1, 0, 0}, {0, 2, 0}}));
    EXPECT_EQ(level.Bounds(), (Bounds{Vector3(0), Vector3(12)}));
    EXPECT_EQ(level.Rings.at(0).RadiusBig, 1.5f);
}

TEST(LevelFilesTest, AnUnusableFileIsRefusedWithItsNameAndTheReason) {
    test::EngineHarness harness;
    const std::pair<std::string, std::string> cases[] = {
        {"{\"Rings\"", "line 1"},
        {LevelWith(", {\"y\": 2}", ""), "at least two points"},
        {LevelWith("\"Rings\": [", "\"Rings\": [], \"Other\": ["), "at least one ring"},
        {LevelWith("0.3", "0"), "TubeRadius must be positive"},
        {LevelWith("0.2", "-1"), "Rings[0].RadiusSmall must be positive"},
        {LevelWith("\"y\": 2", "\"y\": 1e60"), "TubePoints[1].y"},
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

TEST(StarCountsTest, SmallLevelsStillHaveThreeDifferentResults) {
    for (const auto [rings, one, two] : {std::array{1, -1, 0}, {2, 0, 1}, {3, 1, 2}, {5, 2, 4}, {10, 5, 8}}) {
        EXPECT_EQ(StarCounts::GetOneStarCount(rings), one) << rings;
        EXPECT_EQ(StarCounts::GetTwoStarCount(rings), two) << rings;
    }
}

}  // namespace
}  // namespace halvane::belvex
