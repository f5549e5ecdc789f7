/*
 * Hooks the in-game pause and restart buttons to the game state. Enabling a button registers a
 * click listener that hands the shared contexts to the subclass. A pause raises a flag and opens a
 * menu screen; a restart records the retry, then passes the actual restart to the interstitial as
 * its callback.
 */
#include "meta/menu/game_buttons.h"

#include "app/games/active_game.h"
#include "meta/level/level_end_systems.h"
#include "meta/level/level_service.h"
#include "meta/menu/main_menu_view.h"
#include "services/ads/ad_service.h"
#include "services/tracking/tracking_service.h"
#include "ui/modal/modal_service.h"
#include "ui/views/view_factories.h"
#include "util/math/integers.h"

namespace halvane {

void GameButton::OnEnable() {
    Button->AddClickListener(*this, [this] { OnClick(Contexts::sharedInstance()); });
}

void PauseButton::OnClick(Contexts& contexts) {
    if (ModalService::Instance().HasScreen<MainMenuView>()) return;
    contexts.gameState.isPause(true);
    const AppContext& app = contexts.app;
    // A game called "Foo" gets "Foo MainMenu"; with no active game the name is plain "MainMenu".
    CreateGameScreen(contexts.game, ActiveGame(app) ? ActiveGameName(app) + " MainMenu" : "MainMenu", true);
}

void RestartButton::OnClick(Contexts& contexts) {
    GameContext& game = contexts.game;
    // Taps after a win or a loss, or before a level exists, change nothing and show no
    // advertisement.
    if (!game.hasCurrentLevel() || game.isLevelComplete() || game.isLevelFailed()) return;

    // The count stops at the integer maximum instead of wrapping.
    const LevelMetaData data =
        LevelService::EditMetaData([](LevelMetaData& record) { record.Retries = SaturatingAdd(record.Retries, 1); });
    game.ReplaceLevelEndResult(level_end_result::kRetry);
    TrackingService::Instance().TrackLevelRetry(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                game.isLevelReused(), data);
    const auto restart = [&game] {
        // The level runs on behind the advertisement, and a win there stands.
        if (!game.isLevelComplete()) LevelService::StartCurrentLevel();
    };
    AdService::Instance().ShowInterstitial("level_retry", Bind(restart));
}

Part<UiImageButton> BuildPauseButton(Builder& ui) {
    const auto button = ui.RoundButton("PauseButton", "IconPause");
    button.Add<PauseButton>().Button = button;
    return button;
}

Part<UiImageButton> BuildRestartButton(Builder& ui) {
    const auto button = ui.RoundButton("RestartButton", "IconRestart");
    button.Add<RestartButton>().Button = button;
    return button;
}

}  // namespace halvane
