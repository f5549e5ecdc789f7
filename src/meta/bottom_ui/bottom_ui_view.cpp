/*
 * Shows or hides the bottom bar as levels start, end and restart. Each of these events leads to
 * UpdateVisible, which asks IsVisible and fades the bar to match. OnAnyCurrentLevel alone decides
 * whether the bar is active, by comparing the level with the one started before. BuildBottomUi
 * must have collected the buttons before OnCreate hands them their contexts.
 */
#include "meta/bottom_ui/bottom_ui_view.h"

#include "app/config/level_config.h"
#include "engine/tween/color_tweens.h"
#include "meta/level/level_service.h"

namespace halvane {
namespace {

constexpr float kFadeDuration = 0.5f;

}  // namespace

void BottomUiView::OnCreate() {
    for (BottomUiButton* button : _bottomUiButtons) button->Setup(Contexts::sharedInstance());
}

void BottomUiView::Link(Contexts& contexts, GameEntity& entity) {
    // No count of completed levels equals -1, so the first start after linking is taken for a
    // first attempt.
    _lastLevel = -1;
    _active = false;
    DefaultGameUiView::Link(contexts, entity);
    entity.AddAnyCurrentLevelListener(*this);
    entity.AddAnyLevelCompleteListener(*this);
    entity.AddAnyLevelCompleteRemovedListener(*this);
    entity.AddAnyLevelFailedListener(*this);
    entity.AddAnyLevelFailedRemovedListener(*this);

    GetNode().SetAsFirstSibling();
    _canvasGroup->SetAlpha(0);
    SetButtonsActive(false);
}

void BottomUiView::OnDestroyed(GameEntity& entity) {
    // The fade's callback uses this view, so it must not run on after the entity is gone.
    _fade.Kill();
    DefaultGameUiView::OnDestroyed(entity);
}

void BottomUiView::OnAnyCurrentLevel(GameEntity&, int) {
    const int level = LevelService::CompletedLevels();
    // The count stays the same until a level is won. Starts at 4, 4 and 5 completed give inactive,
    // active, inactive, unless a hint is held.
    _active = level == _lastLevel || _contexts->game.hasLevelHint();
    _lastLevel = level;
    UpdateVisible();
}

bool BottomUiView::IsVisible() const {
    const GameContext& game = _contexts->game;
    if (!_active || !DefaultGameUiView::IsVisible() || game.isLevelComplete() || game.isLevelFailed()) return false;
    return game.hasCompletedLevels() && game.completedLevels().Value >= _contexts->config.level().MinLevelForBottomUi;
}

void BottomUiView::UpdateVisible() {
    const bool isVisible = IsVisible();
    // A bar that is fading out sells nothing.
    _canvasGroup->SetBlocksRaycasts(isVisible);
    _fade = engine::TweenAlpha(*_canvasGroup, isVisible ? 1 : 0, kFadeDuration);
    // Buttons are switched on before the fade in, or there would be nothing to see, but off only
    // once the fade out has ended.
    if (isVisible) {
        SetButtonsActive(true);
    } else {
        _fade.OnComplete([this] { SetButtonsActive(false); });
    }
}

void BottomUiView::SetButtonsActive(bool isActive) {
    for (BottomUiButton* button : _bottomUiButtons) button->GetNode().SetActive(isActive);
}

void BuildBottomUi(Builder& ui, BottomUiView& view, const Builder::Content& buttons) {
    using namespace metrics;
    view._canvasGroup = &ui.Root().Group();
    const auto bar = ui.Column([&] {
        const auto row = ui.Row(buttons).Align(align::kRight).GrowWidth();
        // Runs after the row has been filled, and looks at its direct children only: a button
        // wrapped in another node would get no contexts.
        for (engine::Node* child : row.GetNode().Children()) {
            if (auto* const button = child->Get<BottomUiButton>()) view._bottomUiButtons.push_back(button);
        }
        ui.BannerSpace();
    });
    bar.Align(align::kBottom).Gap(kSmallGap).Padding({kMargin, kMargin, 0, kGap});
}

}  // namespace halvane
