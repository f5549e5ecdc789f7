// The dial: an unseen sheet behind the game's interface, on which a drag around the screen's centre turns the rod.
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "games/belvex/tutorial/tutorial_gesture.h"
#include "ui/views/engine_view.h"

namespace halvane::belvex {

class PlayerInputView final : public EngineView,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public IAnyLevelCompleteListener,
                              public IAnyCurrentLevelListener,
                              public IBelvexAnyAllRingsOffListener,
                              public IAnyGameUiBlockersListener {
public:
    engine::CanvasGroup* CanvasGroup = nullptr;
    TutorialGesture* Tutorial = nullptr;
    UiImage* Hand = nullptr;  // follows the press, but stays hidden

    void Link(Contexts& contexts, GameEntity& entity) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnAnyLevelComplete(GameEntity& entity) override;
    void OnAnyCurrentLevel(GameEntity& entity, int value) override;
    void OnBelvexAnyAllRingsOff(GameEntity&) override { HideTutorial(); }
    // The hand would show through the menu.
    void OnAnyGameUiBlockers(GameEntity& entity, const std::set<const void*>& blockers) override;

private:
    void FixedUpdate() override;
    void Update() override;

    bool IsListening() const;
    void StopTurning();
    void StartTutorial();
    void HideTutorial();

    bool _isPointerDown = false;
    float _targetMag = 0;  // the rod's angle in degrees, unbounded
    // In screen pixels. The follower trails the pointer, and the rod turns by how far it is behind.
    Vector2 _mousePosition{};
    Vector2 _followerPos{};
    engine::TweenSlot _press;
};

}  // namespace halvane::belvex
