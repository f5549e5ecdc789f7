// The framework's popups after a win and after a loss. A game registers its own templates of them.
#pragma once

#include "meta/level_end/level_end_popup_view.h"

namespace halvane {

class LevelCompletePopupView : public LevelEndPopupView {
public:
    void Link(Contexts& contexts, GameEntity& entity) override;

protected:
    void ExtendEntrance(const engine::Sequence& entrance) override;
};

// Its template must set CurrencyReward.
class LevelCompleteCurrencyPopupView : public LevelCompletePopupView {
protected:
    void ExtendEntrance(const engine::Sequence& entrance) override;
};

class LevelFailPopupView final : public LevelEndPopupView {
public:
    void Link(Contexts& contexts, GameEntity& entity) override;

private:
    void ExtendEntrance(const engine::Sequence& entrance) override;
    void Continue() override;
};

class AllLevelsCompletePopupView final : public LevelEndPopupView {
    void ExtendEntrance(const engine::Sequence& entrance) override;
    void Continue() override;
};

void BuildLevelFailPopup(Builder& ui, LevelFailPopupView& view);

}  // namespace halvane
