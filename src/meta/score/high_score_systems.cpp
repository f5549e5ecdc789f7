/*
 * Adds systems that react to the score: one keeps the maximum, the other binds it to a stored
 * preference.
 */
#include "meta/score/high_score_systems.h"

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"

namespace halvane {

void AddHighScoreSystem(ecs::Feature& feature, Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    feature.AddReactive("HighScoreSystem", state, GameStateMatcher::Score().Added(), [&state] {
        const int score = state.score().Value;
        // The first score is taken whatever its value. With a best of 50, another 50 writes
        // nothing and 51 replaces it.
        if (!state.hasHighScore() || state.highScore().Value < score) state.ReplaceHighScore(score);
    });
}

void AddHighScoreUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    AddStoredValue(feature, "HighScoreUserDataSystem", PreferenceKey::OfGame(".HighScore"), contexts.gameState,
                   GameStateMatcher::HighScore(), &GameStateContext::highScore, &GameStateContext::ReplaceHighScore);
}

}  // namespace halvane
