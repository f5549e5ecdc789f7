/*
 * Builds the hand's template and runs its animation. A path with points shows the node and starts
 * an endless round of press, trace and lift. An empty or removed path goes through UpdateVisible,
 * which kills that round and fades the hand out before the node is switched off. The round and the
 * fade both drive the hand's alpha, so one is killed before the other takes over.
 */
#include "games/belvex/tutorial/tutorial_view.h"

#include "engine/scene/template.h"
#include "engine/tween/color_tweens.h"
#include "games/belvex/tutorial/tutorial_gesture.h"

namespace halvane::belvex {
namespace {

constexpr float kHandDepth = -1;
constexpr float kBeat = 0.1f;  // seconds

void BuildTutorialView(engine::Node& root) {
    auto& view = root.Add<TutorialView>();
    view.FingerUpSprite = engine::LoadSprite("Hand");
    view.FingerDownSprite = engine::LoadSprite("HandPressed");
    view.Hand = &root.AddChild("Hand").Add<engine::SpriteRenderer>();
    const Vector2 size = view.FingerUpSprite->Size() / engine::SpriteRenderer::kSpriteUnitsPerUnit;
    // Shifts the child so that the fingertip lies on this node, which the tweens move and scale. A
    // kFingertip.x of 0.25, for example, moves the hand right by a quarter of its width.
    view.Hand->GetNode().SetLocalPosition(Vector3((0.5f - kFingertip) * size, 0));
    view.FingerUp();
}

const engine::TemplateRegistration kTutorialView("TutorialView", BuildTutorialView);

}  // namespace

void TutorialView::OnCreate() {
    _gameListener.Create(Contexts::sharedInstance().game);
    GetNode().SetActive(false);
    Hand->Tint.a = 0;
}

void TutorialView::UpdateVisible(bool visible) {
    // The exchange stores the new value and compares the old one, so a repeated call leaves a
    // running fade alone.
    if (std::exchange(_visible, visible) == visible) return;
    _sequence.Kill();
    _showHideTween.Complete();
    // The node goes active before the fade in, but inactive only once the fade out has completed.
    if (visible) GetNode().SetActive(true);
    _showHideTween =
        TweenAlpha(*Hand, visible ? 1 : 0, 0.15f).OnComplete([this, visible] { GetNode().SetActive(visible); });
}

void TutorialView::OnAnyTutorialPath(GameEntity&, const std::vector<Vector2>& path) {
    UpdateVisible(!path.empty());
    if (path.empty()) return;
    // The sequence below has its own fade in, so the one UpdateVisible may have just started must
    // not compete with it.
    _showHideTween.Kill();

    std::vector<Vector3> points;
    points.reserve(path.size());
    for (const Vector2 point : path) points.emplace_back(point, kHandDepth);
    // Time follows the number of points, not the length of the path: 8 points at a Speed of 4 take
    // 2 seconds.
    const float duration = static_cast<float>(points.size()) / Speed;

    engine::Node& node = GetNode();
    node.SetPosition(points.front());
    // The opening callback restores sprite and scale for each loop. The steps around the path add
    // up to 1 second, so a path of 2 seconds gives a round of 3.
    _sequence = engine::Sequence(*this)
                    .AppendCallback([this] {
                        FingerUp();
                        GetNode().SetLocalScale(Vector3(1));
                    })
                    .Append(TweenAlpha(*Hand, 1, 2 * kBeat))
                    .AppendInterval(kBeat)
                    .AppendCallback([this] { FingerDown(); })
                    .Append(TweenScale(node, 0.9f, kBeat))
                    .AppendInterval(kBeat)
                    .Append(TweenPath(node, points, duration, PathType).SetEase(Ease))
                    .AppendInterval(kBeat)
                    .AppendCallback([this] { FingerUp(); })
                    .Append(TweenScale(node, 1.0f, kBeat))
                    .AppendInterval(kBeat)
                    .Append(TweenAlpha(*Hand, 0, 2 * kBeat))
                    .SetLoops(engine::kLoopForever);
}

}  // namespace halvane::belvex
