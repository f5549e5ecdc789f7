/*
 * Orders the base view's transitions around the widget's animation. Show and Resume call the base
 * before they animate, while Hide and Suspend animate and call the base from the widget's
 * completion. The widget drops that completion when another transition cuts in, so an interrupted
 * Hide never reaches the base's Hide.
 */
#include "ui/screens/modal_ui_view.h"

#include "ui/screens/ui_modal.h"

namespace halvane {

void ModalUiView::Show(Completion onComplete) {
    ModalEngineView::Show();
    Widget().Show(WithView(std::move(onComplete)));
}

void ModalUiView::Hide(Completion onComplete) {
    Widget().Hide([this, onComplete = std::move(onComplete)] { ModalEngineView::Hide(onComplete); });
}

void ModalUiView::Suspend(Completion onComplete) {
    Widget().Suspend([this, onComplete = std::move(onComplete)] { ModalEngineView::Suspend(onComplete); });
}

void ModalUiView::Resume(Completion onComplete) {
    ModalEngineView::Resume();
    Widget().Resume(WithView(std::move(onComplete)));
}

UiModal& ModalUiView::Widget() const {
    if (auto* const widget = GetNode().Get<UiModal>()) return *widget;
    throw std::logic_error("The template \"" + Name() + "\" has no screen or popup frame");
}

// Binds the completion to this view, since the widget's own takes no argument. An empty one is
// accepted.
std::function<void()> ModalUiView::WithView(Completion onComplete) {
    return [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(*this);
    };
}

}  // namespace halvane
