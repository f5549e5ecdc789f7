/*
 * Builds the skip and hint buttons and runs their common course: a click disables the button and
 * asks for a rewarded video, and the result either calls OnRewarded or works out afresh whether
 * the button is available. The subclasses supply the reward and may narrow IsAvailable. Setup must
 * have given the contexts before OnStart, which listens to the game through them.
 */
#include "meta/bottom_ui/bottom_ui_buttons.h"

#include "meta/level/level_end_systems.h"
#include "meta/level/level_service.h"
#include "services/ads/ad_service.h"
#include "services/tracking/tracking_service.h"

namespace halvane {
namespace {

template <class View>
void BuildVideoButton(Builder& ui, std::string name, std::string_view key, std::string_view icon) {
    const auto button = ui.BottomButton(std::move(name), key, icon).Width(416);
    // The view sits on the button's own node and keeps a reference to it, so the two share one
    // life.
    button.Add<View>(*button);

    // Says beforehand what the price is.
    ui.Inside(AnyPart(*button->Face), [&] {
        const auto badge = ui.Box("VideoBadge", [&] {
            ui.Image("Circle").Tint(palette::kGold).Fill();
            ui.Icon("IconVideo").Size(48);
        });
        badge.Size(72).At(align::kTopRight, {16, 24});
    });
}

}  // namespace

void BottomUiButton::SetEnabled(bool isEnabled) {
    _button.Element().SetEnabled(isEnabled);
    _button.IsInteractable = isEnabled;
}

void BottomUiButton::OnStart() {
    _listener.Create(_contexts->game).AddAnyCurrentLevelListener(*this);
    _listener->AddAnyLevelFailedListener(*this);
    UpdateEnabled();
}

void BottomUiButton::OnEnable() {
    // Paired with OnDisable, which removes the listener; without that, switching the bar off and
    // on would make one click ask for several videos.
    _button.AddClickListener(*this, [this] { ShowVideo(); });
}

void BottomUiButton::ShowVideo() {
    // Comes before the request, so that a second click cannot ask for another video while the
    // first is pending.
    SetEnabled(false);
    const auto onResult = [this](bool isRewarded) {
        // The level runs on behind the video; once it is won there is nothing left to buy.
        if (isRewarded && !_contexts->game.isLevelComplete()) return OnRewarded();
        UpdateEnabled();
    };
    AdService::Instance().ShowRewardedVideo(_placement, Bind(onResult), Bind([this] { UpdateEnabled(); }));
}

void LevelSkipView::OnRewarded() {
    GameContext& game = _contexts->game;
    // The edited record is kept because the tracking call reports it.
    const LevelMetaData data = LevelService::EditMetaData([](LevelMetaData& record) { record.Skipped = true; });
    game.ReplaceLevelEndResult(level_end_result::kSkip);
    TrackingService::Instance().TrackLevelSkip(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                               game.isLevelReused(), data);
    // Comes last, so that whoever reacts to the win finds the end result and the record already
    // marked as a skip.
    game.isLevelComplete(true);
}

void LevelHintView::OnStart() {
    // The base goes first because it creates the listener entity that the next two lines use.
    BottomUiButton::OnStart();
    _listener->AddAnyLevelHintListener(*this);
    _listener->AddAnyLevelHintRemovedListener(*this);
}

bool LevelHintView::IsAvailable() const {
    // A held hint cannot be bought twice.
    return BottomUiButton::IsAvailable() && !_contexts->game.hasLevelHint();
}

void LevelHintView::OnRewarded() {
    GameContext& game = _contexts->game;
    LevelService::EditMetaData([](LevelMetaData& record) { record.Hint = true; });
    game.ReplaceLevelEndResult(level_end_result::kHint);
    // Set before the restart, so that the bottom bar, which looks for a hint when a level starts,
    // already finds it.
    game.ReplaceLevelHint(LevelService::CompletedLevels());
    TrackingService::Instance().TrackLevelHint(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                               game.isLevelReused());
    LevelService::StartCurrentLevel();
}

void BuildSkipButton(Builder& ui) {
    BuildVideoButton<LevelSkipView>(ui, "SkipButton", "BottomUi.Skip", "IconSkip");
}

void BuildHintButton(Builder& ui) {
    BuildVideoButton<LevelHintView>(ui, "HintButton", "BottomUi.Hint", "IconHint");
}

}  // namespace halvane
