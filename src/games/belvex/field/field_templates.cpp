// The templates of the playing field, and of the camera and the light that show it.
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/tween/color_tweens.h"
#include "games/belvex/field/floor_look.h"
#include "games/belvex/field/level_view.h"
#include "ui/effects/camera_view.h"
#include "ui/theme/palette.h"
#include "util/assets/assets.h"

namespace halvane::belvex {
namespace {

using namespace engine;

// Position and rotation are local to the parent. The node comes back as a reference, so that a
// caller can add its component in the same expression.
Node& AddAt(Node& parent, std::string name, Vector3 position, Quaternion rotation = kNoRotation) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    return node;
}

void AddLining(Node& hole) {
    auto& lining = hole.Add<MeshRenderer>();
    lining.Mesh = std::make_shared<const Mesh>(MakeHoleLining());
    lining.Material = Assets::Load<Material>(true, "Painted");
}

// A dawn behind the floor's far edge, so that it tints the sky and leaves the rod and the rings as they are.
SpriteRenderer* AddFlash(Node& hole) {
    constexpr Vector2 kSize{90, 70};
    // The centre lies at 70 / 2 - 4 = 31, so a sprite centred on its node reaches from 4 below the
    // floor to 66 above it, and no gap shows at the floor's edge.
    auto& flash = AddAt(hole, "Flash", {0, kSize.y / 2 - 4, kFloorRadius + 1}).Add<SpriteRenderer>();
    flash.Sprite = LoadSprite("Flash");
    flash.Size = kSize;
    return &flash;
}

ParticleSystem* AddFountain(Node& hole) {
    auto& confetti = AddAt(hole, "Confetti", {0, -0.5f, 0}).Add<ParticleSystem>();
    confetti.EmitterSize = {3, 0, 3};
    confetti.Speed = {12, 22};
    confetti.Lifetime = {0.8f, 1.3f};
    confetti.Spread = 28;
    return &confetti;
}

ParticleSystem* AddRipple(Node& hole) {
    // At 0.08 the ripple clears the lining's collar, whose highest edge is at 0.03.
    auto& ripple = AddAt(hole, "Ripple", {0, 0.08f, 0}, kLyingFlat).Add<ParticleSystem>();
    ripple.Sprite = LoadSprite("Ripple");
    ripple.Size = {7, 7};
    ripple.EndScale = 2.3f;
    ripple.Aspect = 1;
    // Equal ends give a fixed life. Without speed, spin, gravity, tumble or turning to the camera,
    // the ripple stays flat where it began and only widens and fades.
    ripple.Lifetime = {0.7f, 0.7f};
    ripple.FadeFraction = 0.85f;
    ripple.Speed = ripple.Spin = {};
    ripple.Gravity = {};
    ripple.Tumble = ripple.FaceCamera = false;
    return &ripple;
}

// `lean` is in degrees, counter-clockwise.
ParticleSystem* AddCannon(Node& hole, float x, float lean) {
    // The cannons at x = -7 and 7 get leans of -18 and 18 degrees, so the outer two tip inwards
    // over the hole.
    auto& cannon = AddAt(hole, "Cannon", {x, 0, -2}, AngleAxis(lean, kForward)).Add<ParticleSystem>();
    cannon.Palette = {palette::kCoral, palette::kAmber, palette::kMint, palette::kSky, palette::kAccent};
    cannon.Speed = {20, 42};
    cannon.Size = {0.45f, 0.75f};
    cannon.Lifetime = {1.5f, 2.2f};
    cannon.Gravity = {0, -14, 0};
    cannon.Spread = 16;
    return &cannon;
}

// A wave of light runs down the stack of arrows, into the hole.
SpriteRenderer* AddArrow(Node& hole, int place) {
    const auto step = static_cast<float>(place);
    // Places 0, 1 and 2 come out at heights 3.3, 2.35 and 1.4.
    auto& arrow = AddAt(hole, "Arrow", {0, 3.3f - 0.95f * step, 0}).Add<SpriteRenderer>();
    arrow.Sprite = LoadSprite("HintArrow");
    arrow.Size = Vector2(2, 1.25f);
    arrow.Tint = palette::kAccent.WithAlpha(0.25f);
    // A round takes 0.25 + 0.6 + 0.35 = 1.2 seconds. It ends at the alpha of 0.25 it began with,
    // so the loop shows no jump, and the delays of 0, 0.18 and 0.36 light an arrow after the one
    // above it.
    Sequence(arrow)
        .Append(TweenAlpha(arrow, 1, 0.25f))
        .Append(TweenAlpha(arrow, 0.25f, 0.6f))
        .AppendInterval(0.35f)
        .SetDelay(0.18f * step)
        .SetLoops(kLoopForever);
    return &arrow;
}

void BuildLevel(Node& root) {
    auto& view = root.Add<LevelView>();
    view.Floor = FloorPhysics::AddTo(root);
    // The renderer sits on the collider's own node, so the drawn funnel and the solid one share a
    // transform. Its mesh and material come later, from LevelView's handlers for the bounds and
    // the theme.
    view.FunnelMeshRenderer = &view.Floor.FunnelCollider->GetNode().Add<MeshRenderer>();

    Node& hole = *(view.Hole = &root.AddChild("Hole"));
    AddLining(hole);
    view.SpriteRenderer = AddFlash(hole);
    view.ConfettiParticleSystem = AddFountain(hole);
    view.RingParticleSystem = AddRipple(hole);
    view.LevelCompleteParticleSystems = {AddCannon(hole, -7, -18), AddCannon(hole, 0, 0), AddCannon(hole, 7, 18)};
    view.ArrowSpriteRenderers = {AddArrow(hole, 0), AddArrow(hole, 1), AddArrow(hole, 2)};
    view.PerfectPrefab = Assets::Load<Template>(true, "PerfectView");
}

void BuildCamera(Node& root) {
    auto& view = root.Add<CameraView>();
    view.Camera = &root.Add<Camera>();
    view.Camera->FieldOfView = kCameraFieldOfView;
    view.Camera->NearPlane = 6;  // the floor comes into view at 12, the rod stands at 26 or more
    view.Camera->FarPlane = 300;
}

// From above and over the player's left shoulder.
void BuildLight(Node& root) {
    root.Add<EngineView>();
    root.Add<DirectionalLight>().Intensity = 0.5f;
    root.SetRotation(LookRotation({0.4f, -0.7f, 0.6f}));
}

// The builders are registered by name during static initialisation. The names must match their
// users: CustomLevelProvider asks for "LevelView" and InitializeCameraSystem for "Belvex Camera".
const TemplateRegistration kLevelView("LevelView", BuildLevel);
const TemplateRegistration kCamera("Belvex Camera", BuildCamera);
const TemplateRegistration kLight("Belvex Directional Light", BuildLight);

}  // namespace
}  // namespace halvane::belvex
