/*
 * Turns the game's events into what the field shows. Link subscribes the view to the win, the
 * level's bounds, a ring in the hole and the theme. The bounds yield one size from which the
 * camera, the funnel and the hole are all placed, while the theme paints the floor. The effects
 * are parts that the "LevelView" template has already built, so the handlers only colour and
 * trigger them.
 */
#include "games/belvex/field/level_view.h"

#include "app/audio/audio_requests.h"
#include "engine/render/camera.h"
#include "engine/tween/color_tweens.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/field/floor_look.h"
#include "games/belvex/field/perfect_view.h"
#include "games/belvex/tutorial/tutorial_feature.h"
#include "ui/theme/theme_config.h"

namespace halvane::belvex {
namespace {

constexpr int kBurstSize = 20;
constexpr float kCameraDrop = 3;  // below the pivot, to make room for the floor

}  // namespace

void LevelView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    _camera = contexts.game.camera().Value;
    entity.AddAnyLevelCompleteListener(*this);
    entity.AddAnyLevelBoundsListener(*this);
    entity.AddAnyRingInHoleListener(*this);
    _configListener.Create(contexts.config).AddAnyThemeConfigListener(*this);
    // Called by hand so that the floor has its material at once, without waiting for a change of
    // theme.
    OnAnyThemeConfig(*contexts.config.themeConfigEntity(), contexts.config.themeConfig().value);

    SpriteRenderer->Tint = kWhite.WithAlpha(0);
    EnableArrows(IsTutorialLevel(contexts));
}

void LevelView::OnAnyLevelComplete(GameEntity&) {
    EnableArrows(false);
    // CelebrateWin checks the link again, because the view may have lost its entity during this
    // half second.
    engine::DelayedCall(*this, 0.5f, [this] { CelebrateWin(); }).SetUnscaled();
}

void LevelView::OnAnyLevelBounds(GameEntity&, const Bounds& bounds) {
    // In its last frame a view hears the bounds of its successor.
    if (LinkedEntity()->isDestroyed()) return;
    // The funnel's mesh and the hole's height must come from the same size, or the lining would
    // part from the floor.
    const float size = FieldSize(bounds.Size.x);
    SetCamera(size, Vector3(0));
    FunnelMeshRenderer->Mesh = Floor.Place(size);
    Hole->SetPosition(kUp * FloorHeight(size));
}

void LevelView::OnAnyRingInHole(GameEntity&, float, int id) {
    const Color color = _contexts->config.belvex().RingColor(id);
    // The colour is set before Emit, so that the new particles start with it.
    ConfettiParticleSystem->StartColor = RingParticleSystem->StartColor = color;
    ConfettiParticleSystem->Emit(kBurstSize);
    RingParticleSystem->Emit(1);
    _contexts->app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);

    SpriteRenderer->Tint = color.WithAlpha(0);
    _colorTween = engine::Sequence(*this)
                      .Append(TweenAlpha(*SpriteRenderer, 1, 0.1f))
                      .Append(TweenAlpha(*SpriteRenderer, 0, 0.5f));
}

void LevelView::OnAnyThemeConfig(ConfigEntity&, const std::shared_ptr<const IThemeConfig>& theme) {
    FunnelMeshRenderer->Material = MakeFloorMaterial(theme->CameraBackgroundColor);
}

void LevelView::SetCamera(float size, Vector3 center) const {
    const AppContext& app = _contexts->app;
    const int insets = app.hasSafeArea() ? app.safeArea().Top + app.safeArea().Bottom : 0;
    // The part of the screen's height between the insets: 200 of 2000 pixels leave 0.9, and
    // toFitHeight grows by 1 / 0.9. Without a safe area it is 1.
    const float safeShare = 1 - static_cast<float>(insets) / engine::Camera::PixelHeight();

    // Ten degrees less than the real field of view leaves a margin. For a view of 60 degrees, a
    // size of 10, an aspect of 0.5 and no insets, half is 25 degrees, the height needs 21.2 and
    // the width 27.3, so the camera stands 27.3 back.
    const float half = glm::radians(_camera->FieldOfView - 10) / 2, reach = size + 1;
    const float toFitHeight = 0.9f * reach / std::tan(half) / safeShare;
    const float toFitWidth = 0.55f * reach / std::tan(half * engine::Camera::Aspect());
    _camera->GetNode().SetPosition(center - kForward * std::max(toFitHeight, toFitWidth) - kUp * kCameraDrop);
    _camera->GetNode().SetRotation(kNoRotation);
}

void LevelView::EnableArrows(bool enabled) const {
    for (const engine::SpriteRenderer* arrow : ArrowSpriteRenderers) arrow->GetNode().SetActive(enabled);
}

void LevelView::PerfectRing(int id) const {
    // No pointer is kept, as the word destroys its own node.
    PerfectPrefab->Instantiate().Get<PerfectView>()->Setup(-8.5f * kUp, _contexts->config.belvex().RingColor(id));
}

void LevelView::CelebrateWin() {
    if (!LinkedEntity()) return;
    CreateGameAudio(_contexts->audio, _contexts->config.belvex().VictorySound);
    for (engine::ParticleSystem* cannon : LevelCompleteParticleSystems) cannon->Emit(kBurstSize);
}

}  // namespace halvane::belvex
