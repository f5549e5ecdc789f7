// Full-size screens, which slide in from the right and make way to the left.
#pragma once

#include "ui/screens/modal_ui_view.h"
#include "ui/screens/ui_modal.h"

namespace halvane {

class UiScreen : public UiModal {
public:
    // Holds a shown screen part of the way out, or a suspended one part of the way in, until the next transition.
    void Drag(float progress, ModalState state);
    engine::Sequence DragTween() const { return _dragTween; }
    void KillTweens() override;

    void UpdateState() override {}

protected:
    virtual float AnimationDuration() const { return Theme().ScreenAnimationDuration; }
    virtual engine::Ease AnimationEase() const { return Theme().ScreenAnimationEase; }
    // The lower left anchors; the upper right ones are a whole parent further.
    virtual Vector2 ShowAnchorMin() const { return {0, 0}; }
    virtual Vector2 HideAnchorMin() const { return {1, 0}; }
    virtual Vector2 SuspendAnchorMin() const { return {-1, 0}; }

private:
    void OnCreate() override;
    engine::Sequence MakeTransition(ModalState state) override;
    bool BlocksGoBack() const override { return false; }

    engine::Sequence SlideTo(Vector2 anchorMin, float duration, engine::Ease ease);

    engine::SequenceSlot _dragTween;
};

// The base of every screen's view.
class ModalUiScreen : public ModalUiView {
public:
    UiScreen& GetUiScreen() const { return static_cast<UiScreen&>(Widget()); }

    void Drag(float progress);
};

}  // namespace halvane
