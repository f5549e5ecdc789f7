// The automated player's rule that the levels climb gently, judged on made-up tallies of the blind players.
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "auto_player/verdict.h"

namespace halvane::auto_player {
namespace {

using namespace testing;

// Every blind player wins each level at its first try, but for the hard levels, numbered from 1, which four of them
// fail: more than the three that make a level much harder than those after it.
std::vector<LevelRecord> Tallied(std::span<const std::filesystem::path> files, std::set<std::size_t> hardLevels) {
    const std::size_t players = test::BlindPlayers().size();
    std::vector<LevelRecord> levels;
    for (std::size_t number = 1; const auto& file : files) {
        LevelRecord& level = levels.emplace_back(LevelRecord{.Name = file.stem()});
        level.Blind.resize(players * test::kTries.size());
        const std::size_t wins = hardLevels.contains(number++) ? players - 4 : players;
        for (std::size_t player = 0; player < wins; ++player) level.Blind[player * test::kTries.size()] = {true};
    }
    return levels;
}

// The names of the levels complained of, in their order.
std::vector<std::string> Complained(std::span<const LevelRecord> levels) {
    std::vector<std::string> names;
    for (const std::string& complaint : JudgeRamp(levels)) names.push_back(complaint.substr(0, complaint.find(':')));
    return names;
}

TEST(RampTest, EachOfTheFirstTwentyShippedLevelsIsHeldAgainstTheThreeAfterIt) {
    const auto files = DefaultLevels({.Ramp = true});
    ASSERT_GE(files.size(), kRampLevels);
    const auto name = [&](std::size_t number) { return files.at(number - 1).stem().string(); };
    struct Case {
        std::size_t HardLevel;
        std::vector<std::string> Complained;
    };
    // The twenty-first is only held against, and three levels that ease off after it keep the twentieth in line.
    for (const Case& c : {Case{18, {name(18)}}, Case{19, {name(19)}}, Case{20, {name(20)}}, Case{21, {}}}) {
        SCOPED_TRACE(c.HardLevel);
        EXPECT_EQ(Complained(Tallied(files, {c.HardLevel})), c.Complained);
    }
}

TEST(RampTest, TheLastThreeLevelsGivenAreOnlyHeldAgainst) {
    const std::vector<std::filesystem::path> drafts{"a.json", "b.json", "c.json", "d.json", "e.json"};
    EXPECT_THAT(Complained(Tallied(drafts, {4})), IsEmpty());
    EXPECT_THAT(Complained(Tallied(drafts, {2})), ElementsAre("b"));
}

TEST(RampTest, EachOfTheFirstTenLevelsMustBeWonBySomeBlindPlayer) {
    const std::vector<std::filesystem::path> files(14, "level.json");
    auto levels = Tallied(files, {});
    for (const std::size_t index : {9, 10}) std::ranges::fill(levels[index].Blind, test::Outcome{});
    EXPECT_THAT(JudgeRamp(levels), ElementsAre(HasSubstr("no blind player wins it"), HasSubstr("0 blind players"),
                                               HasSubstr("0 blind players")));
}

}  // namespace
}  // namespace halvane::auto_player
