// The popup after a win while a progress skin is left to earn: first the skin's bar, then the coins beside it.
#pragma once

#include "meta/level_end/level_end_popups.h"
#include "meta/skins/progress/skin_progress_view.h"

namespace halvane {

class LevelCompleteSkinPopupView final : public LevelCompletePopupView {
public:
    engine::Node* Result = nullptr;  // how well the level went, in the game's own way
    SkinProgressView* SkinProgress = nullptr;
    engine::RowLayout* HorizontalLayoutGroup = nullptr;  // holds the bar and the reward

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

private:
    void OnCreate() override;
    void ExtendEntrance(const engine::Sequence& entrance) override;

    void ShowReward();
    // How much of its room the reward has taken from the bar, from 0 to 1.
    void SetRewardRoom(float share) const;

    float _initialRewardWidth = 0;
    float _initialSpacing = 0;
    engine::SequenceSlot _rewardTween;
};

// A game registers its template as "<game> LevelCompleteSkinPopup". Its `result` goes below the title.
void BuildLevelCompleteSkinPopup(Builder& ui, LevelCompleteSkinPopupView& view, const Builder::Content& result);

}  // namespace halvane
