// What screens and popups share: the four transitions, the back button and the entry for the back key.
#pragma once

#include <optional>

#include "ui/go_back/go_back_action_list.h"
#include "ui/widgets/buttons.h"

namespace halvane {

// The back button and the view's IModalDelegate listen only between the end of Show or Resume and the start of Hide or
// Suspend. From the start of Hide or Suspend the view lets the pointer through, though it is still drawn.
class UiModal : public UiWidget<> {
public:
    // Runs when the animation ends, and never if another transition comes first.
    using Completion = std::function<void()>;

    UiImageButton* BackButton = nullptr;  // switched off where the player cannot go back

    void Show(Completion onComplete = {});
    void Hide(Completion onComplete = {});
    void Suspend(Completion onComplete = {});
    void Resume(Completion onComplete = {});

    // The animation of each transition, while it runs. What is inserted into one delays its completion.
    engine::Sequence ShowTween() const { return TweenOf(ModalState::Show); }
    engine::Sequence HideTween() const { return TweenOf(ModalState::Hide); }
    engine::Sequence SuspendTween() const { return TweenOf(ModalState::Suspend); }
    engine::Sequence ResumeTween() const { return TweenOf(ModalState::Resume); }
    virtual void KillTweens() { _transition.Kill(); }

    GameEntity* LinkedEntity() const;
    bool CanGoBack() const;
    void GoBack();

    void AddListeners();
    void RemoveListeners();

protected:
    void StopListening();

private:
    virtual engine::Sequence MakeTransition(ModalState state) = 0;
    // Whether it swallows the back key when it cannot go back itself.
    virtual bool BlocksGoBack() const = 0;

    void Play(ModalState state, Completion onComplete);
    engine::Sequence TweenOf(ModalState state) const;
    void StartListening();
    void AddGoBackEntry();
    void RemoveGoBackEntry();

    ModalState _state = ModalState::Hide;
    engine::SequenceSlot _transition;
    std::optional<GoBackKind> _goBackEntry;
};

}  // namespace halvane
