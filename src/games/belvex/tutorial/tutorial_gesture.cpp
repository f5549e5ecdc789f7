/*
 * Animates a hand sweeping along an arc over a faint trace, as a hint for the player. Build
 * creates both images hidden, Show places them and starts an endless sequence, and Hide stops it.
 * The arc is computed from the screen size, and the path and the place of the trace come from the
 * same formula.
 */
#include "games/belvex/tutorial/tutorial_gesture.h"

#include "engine/core/screen.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"

namespace halvane::belvex {
namespace {

constexpr int kArcPoints = 10;
constexpr float kFadeDuration = 0.3f;

// In screen pixels. `share` runs from 0 at the right end to 1 at the left.
Vector3 PointOnArc(float share) {
    // The angle runs from 45 to 135 degrees. On a screen 1000 wide the radius is 350, so x goes
    // from about 747 to 253. The sine is subtracted and halved, which gives a flat arc that sags
    // in the middle.
    const float radius = 0.35f * engine::kScreenSize.x, angle = (share * 0.5f + 0.25f) * kPi;
    return {0.5f * engine::kScreenSize.x + radius * std::cos(angle),
            0.3f * engine::kScreenSize.y - 0.5f * radius * std::sin(angle), 0};
}

}  // namespace

std::vector<Vector3> TutorialArc() {
    std::vector<Vector3> arc;
    arc.reserve(kArcPoints);
    // Dividing by one less than the number of points lets the last one reach a share of exactly 1.
    // The cast avoids an integer division, which would give 0 for the points before it.
    for (int i = 0; i < kArcPoints; ++i) arc.push_back(PointOnArc(static_cast<float>(i) / (kArcPoints - 1)));
    return arc;
}

TutorialGesture& TutorialGesture::Build(Builder& ui) {
    const AnyPart box = ui.Box("Tutorial");
    auto& gesture = box.Add<TutorialGesture>();
    ui.Inside(box, [&] {
        const Color dots = palette::kAccent.WithAlpha(0.7f);
        gesture.TutorialTrace = ui.Image("Trace").Named("TutorialTrace").Tint(dots).At(align::kCenter).Hidden();
        gesture.TutorialHand = ui.Image("HandPressed").Named("TutorialHand").At(align::kCenter).Hidden();
        // With the pivot on the fingertip, it is the fingertip that follows the path, not the
        // middle of the sprite.
        engine::RectTransform::Of(gesture.TutorialHand->GetNode()).SetPivot(kFingertip);
        // Show sets the alpha of the image to 0, so the value to fade back to is kept here.
        gesture._tutorialTraceTargetAlpha = dots.a;
    });
    return gesture;
}

void TutorialGesture::Show() {
    const std::vector<Vector3> arc = TutorialArc();

    // A loop still running from an earlier Show would go on changing the same alpha and position,
    // so it ends before they are reset.
    _tutorialHandSequence.Kill();
    for (UiImage* const image : {TutorialHand, TutorialTrace}) {
        image->GetNode().SetActive(true);
        image->SetColor(image->GetColor().WithAlpha(0));
    }
    TutorialTrace->GetNode().SetPosition(PointOnArc(0.5f));
    TutorialHand->GetNode().SetPosition(arc.front());

    using namespace engine;
    // One round takes 2.1 seconds: 1.5 for the sweep, with the fade-in during its first 0.3, then
    // 0.3 to fade out and 0.3 of pause. The images are invisible when the hand jumps back to the
    // start.
    _tutorialHandSequence =
        Sequence(*this)
            .Append(TweenPath(TutorialHand->GetNode(), arc, kSweepDuration, PathType::CatmullRom, kArcResolution)
                        .SetEase(Ease::InOutSine))
            .Join(TweenAlpha(*TutorialHand, 1, kFadeDuration))
            .Join(TweenAlpha(*TutorialTrace, _tutorialTraceTargetAlpha, kFadeDuration))
            .Append(TweenAlpha(*TutorialHand, 0, kFadeDuration))
            .Join(TweenAlpha(*TutorialTrace, 0, kFadeDuration))
            .AppendInterval(kFadeDuration)
            .SetLoops(kLoopForever);
}

void TutorialGesture::Hide() {
    // The sequence loops forever and doesn't end by itself, so it is stopped here as well as
    // hidden.
    _tutorialHandSequence.Kill();
    TutorialHand->GetNode().SetActive(false);
    TutorialTrace->GetNode().SetActive(false);
}

}  // namespace halvane::belvex
