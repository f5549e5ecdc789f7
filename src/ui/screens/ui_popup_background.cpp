/*
 * Keeps a backdrop behind the popups that share its parent. Each change of its category's stack
 * leads to Show or Hide, depending on whether the top popup is a sibling, and the flag _isShowing
 * keeps a repeated call from starting the fade again.
 */
#include "ui/screens/ui_popup_background.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/color_tweens.h"
#include "ui/views/view.h"

namespace halvane {

void UiPopupBackground::OnAnyModalStack(AppEntity&, ModalCategory category,
                                        const std::vector<ecs::EntityRef<GameEntity>>& stack) {
    // The listener hears of the stacks of all categories.
    if (category != Category) return;
    const GameEntity* const top = stack.empty() ? nullptr : stack.back().Get();
    const IView* const view = top && top->hasView() ? top->view().Value.Get() : nullptr;
    if (view && view->GetNode().Parent() == GetNode().Parent()) {
        Show(view->GetNode());
    } else {
        Hide();
    }
}

void UiPopupBackground::OnCreate() {
    _listener.Create(Contexts::sharedInstance().app).AddAnyModalStackListener(*this);
    Background->SetColor(Theme().PopupBackground.Color.WithAlpha(0));
    GetNode().SetActive(false);
}

void UiPopupBackground::Show(const engine::Node& top) {
    const bool coversTop = GetNode().SiblingIndex() > top.SiblingIndex();
    // Leaving its old place shifts the later siblings down by one. From index 5, with the popup at
    // 3, the backdrop takes 3 and pushes the popup to 4. From index 1, with the popup at 4, it
    // takes 3 and the popup ends at 4 again. A backdrop that already shows below the top popup
    // stays put, so it remains behind the lower popups too.
    if (coversTop || !_isShowing) GetNode().SetSiblingIndex(top.SiblingIndex() - (coversTop ? 0 : 1));
    if (std::exchange(_isShowing, true)) return;
    GetNode().SetActive(true);
    engine::GroupOf(GetNode()).SetBlocksRaycasts(true);
    _tween = engine::TweenColor(*Background, Theme().PopupBackground.Color, Theme().PopupAnimationDuration / 1.5f);
}

void UiPopupBackground::Hide() {
    if (!std::exchange(_isShowing, false)) return;
    // It only dims while it fades; the pointer already reaches what lies below.
    engine::GroupOf(GetNode()).SetBlocksRaycasts(false);
    // The node stays active until the fade ends, or the backdrop would vanish at once.
    _tween = engine::TweenAlpha(*Background, 0, Theme().PopupAnimationDuration).OnComplete([this] {
        GetNode().SetActive(false);
    });
}

}  // namespace halvane
