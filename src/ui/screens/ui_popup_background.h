// The backdrop that dims a canvas, and stops the pointer, behind the popups of one category.
#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/images.h"

namespace halvane {

// One stack can hold popups of several canvases, so each canvas has a backdrop, which shows while the top popup is its
// sibling. Otherwise the backdrop of an upper canvas would cover a popup on a lower one.
class UiPopupBackground final : public UiWidget<>, public IAnyModalStackListener {
public:
    UiBackground* Background = nullptr;  // not themeable, since its colour is animated
    ModalCategory Category = ModalCategory::Popup;

    void UpdateState() override { Background->SetSprite(Theme().PopupBackground.Sprite); }
    void OnAnyModalStack(AppEntity& entity, ModalCategory category,
                         const std::vector<ecs::EntityRef<GameEntity>>& stack) override;

private:
    void OnCreate() override;

    void Show(const engine::Node& top);
    void Hide();

    bool _isShowing = false;
    engine::TweenSlot _tween;
    ecs::ListenerEntity<AppEntity> _listener;
};

}  // namespace halvane
