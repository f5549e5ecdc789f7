/*
 * Moves progress and statistics between the Game context and the preference store. The two
 * counters are loaded at the start and stored when they change; a win is stored ahead, as if the
 * next level had begun, so that leaving at that point does not lose it. Statistics are kept as
 * JSON text, written on each edit and read back at a level start. Migration has to run before any
 * of this loading.
 */
#include "meta/level/level_user_data.h"

#include <algorithm>

#include "app/user_data/user_data_system.h"
#include "engine/json/json_reader.h"
#include "engine/storage/preferences.h"
#include "meta/level/level_service.h"
#include "meta/level/level_start_systems.h"

namespace halvane {
namespace {

constexpr std::string_view kCompletedLevels = ".CompletedLevels";
constexpr std::string_view kHighestLevel = ".HighestLevel";
constexpr std::string_view kMetaData = ".Level.Normal.MetaData";

std::string GameKey(std::string_view suffix) {
    return PreferenceKey::OfGame(suffix).Resolve();
}

void Migrate(std::string_view suffix) {
    engine::Preferences& preferences = engine::Preferences::Instance();
    const std::string oldKey = "Game" + std::string(suffix);
    if (!preferences.HasKey(oldKey)) return;
    // The larger value wins: an old 12 beats a new 7, and a new 20 beats an old 12. If the new key
    // does not exist, the old value is its default. Since the old key is deleted, later launches
    // return above.
    const int old = preferences.GetInt(oldKey);
    preferences.DeleteKey(oldKey);
    preferences.SetInt(GameKey(suffix), std::max(old, preferences.GetInt(GameKey(suffix), old)));
}

int LoadCounter(const std::string& key) {
    // A damaged or foreign value is brought into range here, because other code adds 1 to these
    // counters.
    return std::clamp(LoadPreference(key, 0), 0, kMaxLevel);
}

void StoreProgress(bool isWon) {
    int completed = LevelService::CompletedLevels();
    int highest = LevelService::HighestLevel();
    // Works out what StartNextLevel would lead to, but changes only the store and not the
    // components. With 10 files, a win at level 4 stores 5 and 5; a win at level 9 stores 10
    // completed and 9 as highest, since HighestLevelAt limits it to the last file.
    if (isWon) {
        completed = std::min(completed + 1, kMaxLevel);
        highest = HighestLevelAt(LevelService::IsAtLevelCap() ? completed : highest + 1, completed);
    }
    StorePreference(GameKey(kCompletedLevels), completed);
    StorePreference(GameKey(kHighestLevel), highest);
}

}  // namespace

void AddLevelUserDataMigrationSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("LevelUserDataMigrationSystem", [&contexts] {
        if (!contexts.app.isActiveGame()) return;
        Migrate(kCompletedLevels);
        Migrate(kHighestLevel);
    });
}

void AddLevelCounterUserDataSystems(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature.Add<UserDataSystem<GameEntity>>(
        "HighestLevelUserDataSystem", PreferenceKey::OfGame(kHighestLevel), game, GameMatcher::HighestLevel().Added(),
        [&game](const std::string& key) { game.ReplaceHighestLevel(LoadCounter(key)); },
        [&game](const std::string& key) { StorePreference(key, game.highestLevel().Value); });
    feature
        .Add<UserDataSystem<GameEntity>>(
            "CompletedLevelsUserDataSystem", PreferenceKey::OfGame(kCompletedLevels), game,
            GameMatcher::CompletedLevels().Added(),
            [&game](const std::string& key) { game.ReplaceCompletedLevels(LoadCounter(key)); },
            [&game](const std::string& key) { StorePreference(key, game.completedLevels().Value); })
        // Here, because the provider's clean-up further down clears the flag. With a start request waiting, the
        // counters have moved on already.
        .OnTearDown([](const std::string&) {
            if (LevelService::IsWon()) StoreProgress(true);
        });
}

void AddLevelProgressUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    // A level start clears LevelComplete before it sets CurrentLevel, so the flag tells the two
    // triggers apart: a win stores the advanced counters, a start the plain ones.
    feature.AddReactive("LevelProgressUserDataSystem", game,
                        {GameMatcher::LevelComplete().Added(), GameMatcher::CurrentLevel().Added()},
                        [&game] { StoreProgress(game.isLevelComplete()); });
}

CurrentLevelMetaDataUserDataSystem::CurrentLevelMetaDataUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::CurrentLevelMetaData().Added()) {}

void CurrentLevelMetaDataUserDataSystem::LoadMetaData() {
    const std::string key = GameKey(kMetaData);
    const std::string text = LoadPreference(key, std::string());
    // With nothing stored the component stays as it is, and InitializeMetaData decides whether it
    // still fits.
    if (text.empty()) return;

    int level = 0;
    LevelMetaData data;
    try {
        // The values are read into locals and reach the component only after the whole text has
        // been read, so a failure halfway leaves the old record untouched.
        const auto json = engine::JsonReader::Parse(key, text);
        json.ReadOptional("Level", level);
        if (const auto stored = json.Find("Data")) {
            stored->ReadOptional("Fails", data.Fails);
            stored->ReadOptional("Duration", data.Duration);
            stored->ReadOptional("Retries", data.Retries);
            stored->ReadOptional("Skipped", data.Skipped);
            stored->ReadOptional("Hint", data.Hint);
        }
    } catch (const engine::ResourceError&) {
        return;  // Only statistics are lost: the next level start makes a fresh record.
    }
    // The stored Type is not read back: only normal levels are written under this key.
    Contexts::sharedInstance().game.ReplaceCurrentLevelMetaData(level, std::string(kNormalLevelType), data);
}

void CurrentLevelMetaDataUserDataSystem::StoreMetaData() {
    // Another level type would overwrite the normal level's record under the same key. Past this
    // check the component must exist, as it is read directly.
    if (!LevelService::IsNormalLevel()) return;
    using Object = engine::Json::Object;
    const auto& record = Contexts::sharedInstance().game.currentLevelMetaData();
    const LevelMetaData& data = record.Data;
    const engine::Json json = Object{{"Level", record.Level},
                                     {"Type", record.Type},
                                     {"Data", Object{{"Fails", data.Fails},
                                                     {"Duration", data.Duration},
                                                     {"Retries", data.Retries},
                                                     {"Skipped", data.Skipped},
                                                     {"Hint", data.Hint}}}};
    StorePreference(GameKey(kMetaData), json.Write());
}

}  // namespace halvane
