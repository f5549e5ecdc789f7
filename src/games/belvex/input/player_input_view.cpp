/*
 * Turns a drag into the rod's angle and runs the tutorial's gesture. The pointer handlers record
 * where the press is, and FixedUpdate lets a follower trail that point, adds the part of the gap
 * that runs around the screen's centre to the angle, and publishes it as the game's rotation.
 * Input counts only while the view is linked and the level is unfinished. A finished or a new
 * level resets the angle and the drag.
 */
#include "games/belvex/input/player_input_view.h"

#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/platform/input.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "games/belvex/tutorial/tutorial_feature.h"

namespace halvane::belvex {
namespace {

constexpr Vector2 kDialCenter = engine::kScreenSize * 0.5f;
constexpr float kFollowRate = 10;        // per second
constexpr float kDegreesPerWidth = 210;  // in one step, for a follower that is the view's width behind
constexpr float kPressDuration = 0.2f;

Vector2 PointerPosition() {
    return engine::Input::Instance().Pointer().Position;
}

void BuildPlayerInput(Builder& ui, PlayerInputView& view) {
    ui.Root().Add<engine::Image>().SetColor(kClear);
    view.CanvasGroup = &ui.Root().Group();
    view.CanvasGroup->SetAlpha(0);
    view.Tutorial = &TutorialGesture::Build(ui);
    view.Hand = ui.Image("Hand").Named("Hand").At(align::kCenter).Hidden();
}

const ViewTemplate kPlayerInputView("PlayerInputView", BuildPlayerInput);

}  // namespace

void PlayerInputView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    entity.AddAnyLevelCompleteListener(*this);
    entity.AddAnyCurrentLevelListener(*this);
    entity.AddBelvexAnyAllRingsOffListener(*this);
    entity.AddAnyGameUiBlockersListener(*this);
    // Called by hand to take in blockers that were there before the view.
    OnAnyGameUiBlockers(entity, contexts.game.gameUiBlockers().Value);
    GetNode().SetAsFirstSibling();
    TweenAlpha(*CanvasGroup, 1, 0.3f);
}

void PlayerInputView::OnPointerDown(const engine::PointerEvent&) {
    if (!IsListening()) return;
    _press = TweenScale(Hand->GetNode(), 0.9f, kPressDuration);
    HideTutorial();
    _isPointerDown = true;
    // Both points start together, so a press alone has no gap and does not turn the rod.
    _mousePosition = _followerPos = PointerPosition();
}

void PlayerInputView::OnPointerUp(const engine::PointerEvent&) {
    if (!IsListening()) return;
    _press = TweenScale(Hand->GetNode(), 1.0f, kPressDuration);
    if (!_contexts->game.isBelvexAllRingsOff()) StartTutorial();
    // A press that began in the last level has no say in this one.
    if (std::exchange(_isPointerDown, false)) _mousePosition = PointerPosition();
}

void PlayerInputView::OnAnyLevelComplete(GameEntity&) {
    StopTurning();
}

void PlayerInputView::OnAnyCurrentLevel(GameEntity&, int) {
    StartTutorial();
    StopTurning();
}

void PlayerInputView::OnAnyGameUiBlockers(GameEntity&, const std::set<const void*>& blockers) {
    Tutorial->GetNode().SetActive(blockers.empty());
    // From its beginning, rather than from wherever it got to unseen.
    if (Tutorial->TutorialHand->GetNode().IsActiveInHierarchy()) Tutorial->Show();
}

void PlayerInputView::FixedUpdate() {
    if (!IsListening()) return;
    // After a release the target stays where it was, and the follower closes the rest of the gap,
    // so the rod eases to a stop.
    if (_isPointerDown) _mousePosition = PointerPosition();
    _followerPos = Lerp(_followerPos, _mousePosition, kFollowRate * engine::Clock::kFixedDeltaTime);

    const Vector2 radial = _followerPos - kDialCenter;
    // Only movement around the centre counts. With the follower at (100, 0) from it, a gap of (0,
    // 30) gives a lag of 30 and a gap of (30, 0) gives none.
    const float lag = glm::dot(Normalized(Vector2(-radial.y, radial.x)), _mousePosition - _followerPos);
    // In a view 1050 wide, a lag of 30 adds 30 / 1050 * 210 = 6 degrees in this step. The sum is
    // never wrapped at 360.
    if (lag != 0) _targetMag += lag / engine::RectTransform::Of(GetNode()).Size().x * kDegreesPerWidth;
    _contexts->game.ReplaceBelvexRotation(_targetMag);
}

// Whatever else is on the game's canvas gets the pointer first.
void PlayerInputView::Update() {
    if (GetNode().SiblingIndex() != 0) GetNode().SetAsFirstSibling();
}

bool PlayerInputView::IsListening() const {
    return LinkedEntity() && !_contexts->game.isLevelComplete();
}

void PlayerInputView::StopTurning() {
    // Without this the next FixedUpdate would publish the last level's angle again.
    _targetMag = 0;
    _isPointerDown = false;
    _mousePosition = _followerPos = PointerPosition();
}

void PlayerInputView::StartTutorial() {
    // Hiding also gives the tutorial its chance to be marked complete, even when no gesture was
    // showing.
    if (_contexts->game.isLevelComplete() || !IsTutorialLevel(*_contexts)) return HideTutorial();
    Tutorial->Show();
}

void PlayerInputView::HideTutorial() {
    Tutorial->Hide();
    CompleteTutorialIfDue(*_contexts);
}

}  // namespace halvane::belvex
