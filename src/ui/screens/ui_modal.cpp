#include "ui/screens/ui_modal.h"

#include "engine/canvas/canvas_group.h"
#include "ui/modal/modal_delegate.h"
#include "ui/views/engine_view.h"

namespace halvane {
namespace {

GoBackActionList& GoBackActions() {
    return Contexts::sharedInstance().app.goBackActions().Value;
}

}  // namespace

void UiModal::Show(Completion onComplete) {
    AddGoBackEntry();
    Play(ModalState::Show, std::move(onComplete));
}

void UiModal::Hide(Completion onComplete) {
    StopListening();
    RemoveGoBackEntry();
    Play(ModalState::Hide, std::move(onComplete));
}

void UiModal::Suspend(Completion onComplete) {
    StopListening();
    Play(ModalState::Suspend, std::move(onComplete));
}

void UiModal::Resume(Completion onComplete) {
    // One that was opened underneath another was never shown, and would let the back key through to what lies below.
    if (!_goBackEntry) AddGoBackEntry();
    Play(ModalState::Resume, std::move(onComplete));
}

GameEntity* UiModal::LinkedEntity() const {
    const auto* const view = GetNode().Get<EngineView>();
    return view ? view->LinkedEntity() : nullptr;
}

bool UiModal::CanGoBack() const {
    return BackButton->GetNode().IsActive() && LinkedEntity();
}

void UiModal::GoBack() {
    if (GameEntity* const entity = LinkedEntity()) entity->isDestroyed(true);
}

void UiModal::AddListeners() {
    BackButton->AddClickListener(*this, [this] { GoBack(); });
}

void UiModal::RemoveListeners() {
    BackButton->RemoveAllClickListeners();
}

void UiModal::StartListening() {
    AddListeners();
    if (auto* const view = GetNode().Get<IModalDelegate>()) view->AddListeners();
}

void UiModal::StopListening() {
    RemoveListeners();
    if (auto* const view = GetNode().Get<IModalDelegate>()) view->RemoveListeners();
}

void UiModal::Play(ModalState state, Completion onComplete) {
    KillTweens();
    _state = state;
    // A press keeps the target that it found when it began, so a view on its way out lets the pointer through at once,
    // to whatever it uncovers, while it still fades or slides away.
    const bool appears = state == ModalState::Show || state == ModalState::Resume;
    engine::GroupOf(GetNode()).SetBlocksRaycasts(appears);
    _transition = MakeTransition(state).OnComplete([this, appears, onComplete = std::move(onComplete)] {
        if (appears) StartListening();
        if (onComplete) onComplete();
    });
}

engine::Sequence UiModal::TweenOf(ModalState state) const {
    if (state != _state) return {};
    return _transition;
}

void UiModal::AddGoBackEntry() {
    RemoveGoBackEntry();
    if (CanGoBack()) {
        _goBackEntry = GoBackKind::GoBack;
        GoBackActions().Add(*this, GoBackKind::GoBack, [this] { GoBack(); });
    } else if (BlocksGoBack()) {
        _goBackEntry = GoBackKind::BlockGoBack;
        GoBackActions().Add(*this, GoBackKind::BlockGoBack);
    }
}

void UiModal::RemoveGoBackEntry() {
    if (_goBackEntry) GoBackActions().Remove(*this, *_goBackEntry);
    _goBackEntry.reset();
}

}  // namespace halvane
