/*
 * Picks the popup that follows a won level, after the win animation's duration.
 */
#include "meta/skins/abstract_default_skin_level_provider.h"

#include "app/config/level_config.h"
#include "app/config/skin_config.h"
#include "app/games/active_game.h"
#include "meta/skins/skin_service.h"

namespace halvane {

void AbstractDefaultSkinLevelProvider::OnLevelComplete(int level) {
    PlayLevelCompleteParticles();
    // Looks one level ahead: with a minimum of 5, winning level 4 already qualifies.
    const bool earnsSkin = level + 1 >= _contexts.config.skin().MinLevelForProgressSkin &&
                           !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty();
    OpenDefaultCompletePopup(ActiveGameName(_contexts.app) +
                             (earnsSkin ? " LevelCompleteSkinPopup" : " LevelCompletePopup"));
}

void AbstractDefaultSkinLevelProvider::OpenDefaultCompletePopup(std::string popup) {
    // Passing a function leaves the chest check until it is called; the popup's name is copied for
    // it.
    OpenCompletePopupAfter(_contexts.config.level().WinAnimationDuration,
                           [this, popup] { return _contexts.game.isChestReady() ? "ChestsPopup" : popup; });
}

}  // namespace halvane
