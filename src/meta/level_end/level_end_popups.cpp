/*
 * Defines the concrete popups for a won level, a lost level and the end of all levels. Each one
 * supplies the texts of its frame, the timing of its last entrance steps and, where the default
 * doesn't fit, what Continue does. The shared base drives the rest.
 */
#include "meta/level_end/level_end_popups.h"

#include "meta/level/level_service.h"

namespace halvane {
namespace {

void BuildLevelCompletePopup(Builder& ui, LevelCompletePopupView& view) {
    // The default frame has no title key, as Link picks a title each time.
    BuildLevelEndPopup(ui, view, {});
}

void BuildAllLevelsCompletePopup(Builder& ui, AllLevelsCompletePopupView& view) {
    const LevelEndFrame frame{.TitleKey = "AllLevelsComplete.Tile",
                              .SubtitleKey = "AllLevelsComplete.Description",
                              .ContinueKey = "AllLevelsComplete.Continue"};
    BuildLevelEndPopup(ui, view, frame, [&] { view.CurrencyReward = BuildBonusCurrency(ui); });
}

const ViewTemplate kLevelCompletePopup("LevelCompletePopup", BuildLevelCompletePopup);
const ViewTemplate kAllLevelsCompletePopup("AllLevelsCompletePopup", BuildAllLevelsCompletePopup);

}  // namespace

void LevelCompletePopupView::Link(Contexts& contexts, GameEntity& entity) {
    // The base comes first, since ChooseTitle needs the contexts that it links.
    LevelEndPopupView::Link(contexts, entity);
    ChooseTitle("LevelComplete.Title");
}

void LevelCompletePopupView::ExtendEntrance(const engine::Sequence& entrance) {
    RevealContinue(entrance, 1.5f, 1.5f);
}

void LevelCompleteCurrencyPopupView::ExtendEntrance(const engine::Sequence& entrance) {
    RevealReward(entrance, 1);
    // Comes while the reward's punch, from 1 s to 1.5 s, is fading out. It does nothing if the win
    // has earned no offer.
    entrance.InsertCallback(1.4f, [this] { CurrencyReward->ShowAnimation(); });
    RevealContinue(entrance, 1.6f, 1.6f);
}

void LevelFailPopupView::Link(Contexts& contexts, GameEntity& entity) {
    LevelEndPopupView::Link(contexts, entity);
    ChooseTitle("LevelFail.Title");
}

void LevelFailPopupView::ExtendEntrance(const engine::Sequence& entrance) {
    RevealContinue(entrance, 1.5f, 2);
}

void LevelFailPopupView::Continue() {
    // Starts the same level again, and never asks for a rating.
    LeaveAfterInterstitial("level_fail", LevelService::StartCurrentLevel);
}

void AllLevelsCompletePopupView::ExtendEntrance(const engine::Sequence& entrance) {
    RevealReward(entrance, 1);
    entrance.InsertCallback(1.4f, [this] { CurrencyReward->ShowAnimation(); });
    // Usable only once the half-second fade from 1.6 s is over.
    RevealContinue(entrance, 1.6f, 2.1f);
}

void AllLevelsCompletePopupView::Continue() {
    LeaveAfterInterstitial("level_all_complete", LevelService::StartNextLevel);
}

void BuildLevelFailPopup(Builder& ui, LevelFailPopupView& view) {
    // No content means no reward, and so no balance in the corner either.
    BuildLevelEndPopup(ui, view,
                       {.Mood = Mood::Fail, .SubtitleKey = "LevelFail.Text", .ContinueKey = "LevelFail.Continue"});
}

}  // namespace halvane
