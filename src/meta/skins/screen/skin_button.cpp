/*
 * Ties the button to the game's state through a listener entity of its own. The level decides
 * whether the node is active, and the themes that are unseen or can be bought decide whether its
 * animations run.
 */
#include "meta/skins/screen/skin_button.h"

#include "app/config/skin_config.h"
#include "services/tracking/tracking_service.h"
#include "ui/builder/builder.h"
#include "ui/views/view_factories.h"

namespace halvane {

void SkinButton::OnCreate() {
    GameEntity& listener = _listener.Create(_contexts.game);
    listener.AddAnyCanPurchaseThemeListener(*this);
    listener.AddAnyCanPurchaseThemeRemovedListener(*this);
    listener.AddAnyUnseenThemesListener(*this);
    listener.AddAnyUnseenThemesRemovedListener(*this);
    listener.AddAnyCurrentLevelListener(*this);
    _button.AddClickListener(*this, [this] { OpenSkinScreen(); });
    // The level may have been set before the button began to listen, so the first state is read
    // here.
    UpdateVisibility();
}

void SkinButton::OpenSkinScreen() {
    TrackingService::Instance().TrackSkinSelectorButton();
    CreateGamePopup(_contexts.game, "SkinScreen", true);
}

void SkinButton::UpdateVisibility() {
    const GameContext& game = _contexts.game;
    // The level's value is one less than the number compared: with SkinUnlockLevel at 5, the
    // button appears at a value of 4. Without a level it stays hidden.
    GetNode().SetActive(game.hasCurrentLevel() &&
                        game.currentLevel().Value + 1 >= _contexts.config.skin().SkinUnlockLevel);
}

void SkinButton::UpdateNotification() {
    GameContext& game = _contexts.game;
    // Reads both groups afresh instead of trusting the event, since the end of one kind of news
    // must not silence the other.
    const bool hasNews = !game.GetGroup(GameMatcher::UnseenThemes()).IsEmpty() ||
                         !game.GetGroup(GameMatcher::CanPurchaseTheme()).IsEmpty();
    UiAnimationExtensions::Toggle(_animations, hasNews);
}

void BuildSkinButton(Builder& ui) {
    const auto button = ui.RoundButton("SkinButton", "IconSkins");
    button.Add<SkinButton>(*button, std::vector<UiAnimation*>{ui.Notification(button)});
}

}  // namespace halvane
