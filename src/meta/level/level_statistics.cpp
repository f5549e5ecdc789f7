/*
 * Keeps running totals, each tied by AddStoredValue to a preference key. Starts, completions and
 * retries are raised here by reactive systems, while TotalLevels is raised by StartLevelSystem and
 * only stored here. The totals are read without a check for presence, so they must be set before
 * the first level event.
 */
#include "meta/level/level_statistics.h"

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "services/analytics_suite/user_properties.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

void AddStarts(ecs::Feature& feature, Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    // Reacts to the request and does not look at LevelCount, whereas StartLevelSystem raises
    // TotalLevels only after a level has been built.
    feature.AddReactive("TotalLevelStartsSystem", contexts.game, GameMatcher::StartLevel().Added(), [&] {
        state.ReplaceTotalLevelStarts(SaturatingAdd(state.totalLevelStarts().Value, 1));
        // The second counter stops growing after the first session: 5 starts in it and 3 later
        // give totals of 8 and 5.
        if (!contexts.app.isFirstSession()) return;
        state.ReplaceTotalLevelStartsFirstSession(SaturatingAdd(state.totalLevelStartsFirstSession().Value, 1));
    });
    // Existing saves have this key without the final s.
    AddStoredValue(feature, "TotalLevelStartsUserDataSystem", PreferenceKey::OfGame(".TotalLevelStart"), state,
                   GameStateMatcher::TotalLevelStarts(), &GameStateContext::totalLevelStarts,
                   &GameStateContext::ReplaceTotalLevelStarts);
    AddStoredValue(feature, "TotalLevelStartsFirstSessionUserDataSystem",
                   PreferenceKey::OfGame(".TotalLevelStartsFirstSession"), state,
                   GameStateMatcher::TotalLevelStartsFirstSession(), &GameStateContext::totalLevelStartsFirstSession,
                   &GameStateContext::ReplaceTotalLevelStartsFirstSession);
}

void AddCompletes(ecs::Feature& feature, Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    // Skipped levels count too, because they also set LevelComplete.
    feature.AddReactive("TotalLevelCompletesSystem", contexts.game, GameMatcher::LevelComplete().Added(), [&] {
        state.ReplaceTotalLevelCompletes(SaturatingAdd(state.totalLevelCompletes().Value, 1));
        if (!contexts.app.isFirstSession()) return;
        state.ReplaceTotalLevelCompletesFirstSession(SaturatingAdd(state.totalLevelCompletesFirstSession().Value, 1));
    });
    AddStoredValue(feature, "TotalLevelCompletesUserDataSystem", PreferenceKey::OfGame(".TotalLevelCompletes"), state,
                   GameStateMatcher::TotalLevelCompletes(), &GameStateContext::totalLevelCompletes,
                   &GameStateContext::ReplaceTotalLevelCompletes);
    AddStoredValue(feature, "TotalLevelCompletesFirstSessionUserDataSystem",
                   PreferenceKey::OfGame(".TotalLevelCompletesFirstSession"), state,
                   GameStateMatcher::TotalLevelCompletesFirstSession(),
                   &GameStateContext::totalLevelCompletesFirstSession,
                   &GameStateContext::ReplaceTotalLevelCompletesFirstSession);
}

void AddRetries(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    GameStateContext& state = contexts.gameState;
    feature.AddReactive("TotalLevelRetriesSystem", game, GameMatcher::StartLevel().Added(), [&] {
        // There is no record yet if StartLevelSystem returned early for want of levels and none
        // was stored.
        if (!game.hasCurrentLevelMetaData()) return;
        const LevelMetaData& data = game.currentLevelMetaData().Data;
        // InitializeMetaData keeps the record when the same logical level starts again. A level
        // failed once comes back with Fails at 1 and counts as a retry, also after a relaunch; the
        // next level starts with zeros and does not.
        if (data.Retries > 0 || data.Fails > 0) {
            state.ReplaceTotalLevelRetries(SaturatingAdd(state.totalLevelRetries().Value, 1));
        }
    });
    AddStoredValue(feature, "TotalLevelRetriesUserDataSystem", PreferenceKey::OfGame(".TotalLevelRetries"), state,
                   GameStateMatcher::TotalLevelRetries(), &GameStateContext::totalLevelRetries,
                   &GameStateContext::ReplaceTotalLevelRetries);
}

}  // namespace

void AddLevelStatisticsSystems(ecs::Feature& feature, Contexts& contexts) {
    // The user property is set after each store, so it follows the saved total.
    AddStoredValue(feature, "TotalLevelUserDataSystem", PreferenceKey::OfGame(".Level.TotalLevels"), contexts.game,
                   GameMatcher::TotalLevels(), &GameContext::totalLevels, &GameContext::ReplaceTotalLevels)
        .AfterStore(
            [&contexts](const std::string&) { SetUserProperty("total_levels", contexts.game.totalLevels().Value); });
    AddStarts(feature, contexts);
    AddCompletes(feature, contexts);
    AddRetries(feature, contexts);
}

}  // namespace halvane
