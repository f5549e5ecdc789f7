// How the level is going: a count of the rings needed for the first star, which then gives way to the stars.
#pragma once

#include "games/belvex/ui/self_linked_view.h"
#include "games/belvex/ui/star_view.h"

namespace halvane::belvex {

class StarsDisplayView final : public SelfLinkedView,
                               public IBelvexAnyStarsListener,
                               public IBelvexAnyMinRingCountListener,
                               public IAnyCurrentLevelListener {
public:
    StarViewList StarViews{};
    engine::CanvasGroup* CanvasGroup = nullptr;  // of the stars
    UiLabel* CountLabel = nullptr;
    UiImage* CheckMark = nullptr;
    engine::CanvasGroup* CountIndicatorCanvasGroup = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;

    void OnBelvexAnyStars(GameEntity& entity, int value) override;
    void OnBelvexAnyMinRingCount(GameEntity& entity, int current, int max) override;
    void OnAnyCurrentLevel(GameEntity& entity, int value) override;

private:
    void ClearStars();
    void Disable();
    void ShowCheckMark(bool show);

    bool _isDisabled = false;  // the count has been reached
    engine::TweenSlot _disableAnimation, _starsFade;
};

// 300 by 96. Place it with At.
Part<StarsDisplayView> BuildStarsDisplay(Builder& ui);

}  // namespace halvane::belvex
