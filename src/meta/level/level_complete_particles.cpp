// The template "LevelCompleteParticles": confetti from both lower corners of the view. It hangs from the camera.
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "ui/effects/effect_view.h"
#include "ui/theme/palette.h"

namespace halvane {
namespace {

constexpr float kDistance = 4;  // from the camera: in front of any level
constexpr float kLongestLife = 2.4f;

// Half the height that the camera sees at kDistance. It is the unit of all sizes below, so the burst looks the same
// through any lens.
float HalfViewHeight() {
    const engine::Camera* const camera = engine::Camera::Main();
    return camera
               ? engine::kScreenHeight / 2.0f / camera->PixelsPerUnitAt(camera->ScreenToWorldPoint({0, 0, kDistance}))
               : 1;
}

void AddCannon(engine::Node& root, float side, float unit) {
    engine::Node& node = root.AddChild("Cannon");
    node.SetLocalPosition({side * 0.62f * unit, -0.6f * unit, kDistance});
    node.SetLocalRotation(AngleAxis(side * 20, kForward));

    auto& confetti = node.Add<engine::ParticleSystem>();
    confetti.Palette = {palette::kCoral, palette::kAmber, palette::kMint, palette::kSky, palette::kAccent};
    confetti.Lifetime = {1.5f, kLongestLife};
    confetti.Speed = {1.8f * unit, 5.6f * unit};
    confetti.Size = {0.028f * unit, 0.05f * unit};
    confetti.Spread = 18;
    confetti.Gravity = {0, -1.7f * unit, 0};
    confetti.Drag = 2.6f;
    confetti.BurstOnEnable = 70;
}

void BuildLevelCompleteParticles(engine::Node& root) {
    root.Add<EffectView>().Duration = kLongestLife;
    const float unit = HalfViewHeight();
    AddCannon(root, -1, unit);
    AddCannon(root, 1, unit);
}

const engine::TemplateRegistration kLevelCompleteParticles("LevelCompleteParticles", BuildLevelCompleteParticles);

}  // namespace
}  // namespace halvane
