/*
 * Turns a drag into the dismissal of the screen that holds this area. The start of a drag wakes
 * the screen below, each movement puts both screens at the same progress, and the release either
 * closes the upper one or sends both back to rest. While the screen cannot go back, a drag only
 * records where it began.
 */
#include "ui/screens/back_area_view.h"

#include "app/config/app_config.h"

namespace halvane {

void BackAreaView::OnBeginDrag(const engine::PointerEvent& event) {
    _startPosition = event.CanvasPosition();
    if (!CanGoBack()) return;
    _previousUiScreen = FindPreviousScreen();
    if (_previousUiScreen) _previousUiScreen->GetNode().SetActive(true);
}

void BackAreaView::OnDrag(const engine::PointerEvent& event) {
    if (!CanGoBack()) return;
    _modalUiScreen->Drag(Progress(event));
    if (_previousUiScreen) _previousUiScreen->Drag(Progress(event));
}

void BackAreaView::OnEndDrag(const engine::PointerEvent& event) {
    if (!CanGoBack()) return;
    const float lastMovement = Away(event.Delta);
    // The last movement outweighs the distance: a flick back at 0.8 resumes the screen, and a
    // flick away at 0.1 closes it. Only a release without movement along the axis falls back on
    // the halfway mark.
    if (lastMovement != 0 ? lastMovement > 0 : Progress(event) >= 0.5f) return _modalUiScreen->Close();
    _modalUiScreen->Resume();
    if (_previousUiScreen) _previousUiScreen->Suspend();
}

void BackAreaView::OnCreate() {
    _modalUiScreen = GetNode().GetInParents<ModalUiScreen>();
    if (auto* const image = GetNode().Get<UiImage>()) image->SetColor(kClear);
}

ModalUiScreen* BackAreaView::FindPreviousScreen() const {
    const auto& stack = Contexts::sharedInstance().app.GetEntityWithModalStack(Category)->modalStack().Value;
    // The top of the stack is its last entry, so a lone screen has nothing to reveal.
    const GameEntity* const previous = stack.size() > 1 ? stack[stack.size() - 2].Get() : nullptr;
    return previous && previous->hasView() ? dynamic_cast<ModalUiScreen*>(previous->view().Value.Get()) : nullptr;
}

float BackAreaView::Progress(const engine::PointerEvent& event) const {
    const Vector2 resolution = Contexts::sharedInstance().config.app().ReferenceResolution;
    // With a reference width of 1080, a drag of 270 to the right gives 0.25. One to the left gives
    // 0, so the screen cannot be pulled past its resting place.
    return std::max(0.0f, Away((event.CanvasPosition() - _startPosition) / resolution));
}

}  // namespace halvane
