/*
 * Reads and moves the level counters in the shared Game context. The start methods build no level:
 * they adjust the counters and create a StartLevel entity, which StartLevelSystem picks up.
 * Changes to the statistics go through EditMetaData, so that component and store stay in step.
 */
#include "meta/level/level_service.h"

#include <algorithm>

#include "app/config/level_config.h"
#include "contexts/contexts.h"
#include "meta/level/level_provider.h"
#include "meta/level/level_user_data.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

void Request(int level) {
    Game().CreateEntity().AddStartLevel(level);
}

// Without levels, as when their index cannot be read, nothing may move the stored progress.
bool HasLevels() {
    return LevelService::LevelCount() > 0;
}

}  // namespace

int LevelService::CompletedLevels() {
    return Game().hasCompletedLevels() ? Game().completedLevels().Value : 0;
}

int LevelService::CurrentLevel() {
    return Game().hasCurrentLevel() ? Game().currentLevel().Value : 0;
}

int LevelService::HighestLevel() {
    return Game().hasHighestLevel() ? Game().highestLevel().Value : 0;
}

int LevelService::LevelCount() {
    return Game().hasLevelCount() ? Game().levelCount().Value : 0;
}

int LevelService::RemovedLowerLevels() {
    const float fraction = Contexts::sharedInstance().config.level().RemovedLowerLevels;
    // Ten files and a fraction of 0.25 give 2. A fraction of 1 would give 10 and is cut to 9, and
    // without levels the result is 0.
    const auto removed = static_cast<int>(fraction * static_cast<float>(LevelCount()));
    return std::max(std::min(removed, LevelCount() - 1), 0);
}

int LevelService::RepeatingLevelCount() {
    // At least 1, because LevelOrder divides by it.
    return std::max(LevelCount() - RemovedLowerLevels(), 1);
}

bool LevelService::IsNormalLevel() {
    return !Game().hasLevelType() || Game().levelType().Value == kNormalLevelType;
}

bool LevelService::IsWon() {
    return Game().isLevelComplete() && Game().GetGroup(GameMatcher::StartLevel()).IsEmpty();
}

bool LevelService::IsLevelInSequence(int firstLevel, int interval) {
    return IsInIntervalSequence(CompletedLevels() + 1, firstLevel, interval);
}

void LevelService::StartLevel(int level) {
    if (!HasLevels()) return;
    level = std::clamp(level, 0, kMaxLevel);
    // A jump past the files parks HighestLevel one beyond the last: with 10 files, level 25 sets
    // it to 10, which still counts as at the cap.
    Game().ReplaceHighestLevel(std::min(level, LevelCount()));
    Game().ReplaceCompletedLevels(level);
    Request(level);
}

void LevelService::StartNextLevel() {
    if (!HasLevels()) return;
    // CompletedLevels moves first, because the request below reads it. With 10 files, 4 leads to a
    // request for 5, and at the cap 9 leads to 10, the first repeated level. HighestLevel follows
    // only when the level is started.
    Game().ReplaceCompletedLevels(std::min(CompletedLevels() + 1, kMaxLevel));
    Request(IsAtLevelCap() ? CompletedLevels() : HighestLevel() + 1);
}

void LevelService::StartCurrentLevel() {
    // Needs no check for levels, since it moves no progress and StartLevelSystem drops the request
    // when there are none.
    Request(IsAtLevelCap() ? CompletedLevels() : HighestLevel());
}

void LevelService::StartPreviousLevel() {
    if (!HasLevels()) return;
    Game().ReplaceCompletedLevels(std::max(CompletedLevels() - 1, 0));
    // From level 5 with HighestLevel 5 this requests 4. In a repeat, with HighestLevel 9, going
    // back from 12 requests 11.
    Request(CompletedLevels() < HighestLevel() ? HighestLevel() - 1 : CompletedLevels());
}

void LevelService::InitializeMetaData(int level) {
    CurrentLevelMetaDataUserDataSystem::LoadMetaData();
    GameContext& game = Game();
    if (game.hasCurrentLevelMetaData()) {
        const auto& record = game.currentLevelMetaData();
        if (record.Type == kNormalLevelType && record.Level == level) return;
    }
    game.ReplaceCurrentLevelMetaData(level, std::string(kNormalLevelType), {});
}

LevelMetaData LevelService::EditMetaData(const std::function<void(LevelMetaData&)>& edit) {
    // Edits a copy and puts it back with Replace, which triggers the systems that watch the
    // component.
    auto record = Game().currentLevelMetaData();
    edit(record.Data);
    Game().ReplaceCurrentLevelMetaData(record.Level, record.Type, record.Data);
    // A level start reads the record back from the store, and may come before the system that writes it.
    CurrentLevelMetaDataUserDataSystem::StoreMetaData();
    return record.Data;
}

void LevelService::CleanUp() {
    GameContext& game = Game();
    game.isLevelReused(false);
    game.isLevelComplete(false);
    game.isLevelFailed(false);
    if (game.hasLevelProvider()) game.levelProvider().Value->CleanUp();
}

}  // namespace halvane
