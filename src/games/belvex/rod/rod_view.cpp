#include "games/belvex/rod/rod_view.h"

#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/tween/node_tweens.h"
#include "games/belvex/mesh/mesh_generator.h"
#include "util/assets/assets.h"

namespace halvane::belvex {
namespace {

constexpr float kSlideDistance = 20;
constexpr float kSlideDuration = 1;

void BuildRod(engine::Node& root) {
    auto& view = root.Add<RodView>();
    view.Colliders = RodPhysics::AddTo(root);
    view.MeshFilter = &root.Add<engine::MeshRenderer>();
    view.Tip = &root.AddChild("Tip").Add<engine::MeshRenderer>();
    view.MeshFilter->Material = view.Tip->Material = Assets::Load<engine::Material>(true, "Rod");
}

const engine::TemplateRegistration kRodView("RodView", BuildRod);

}  // namespace

void RodView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    // A level that was replaced before its first frame is never shown.
    if (entity.isDestroyed()) return;
    entity.AddBelvexRodPointsListener(*this);
    entity.AddBelvexAnyRotationListener(*this);
    entity.AddBelvexStopperListener(*this);
    entity.AddAnyLevelCompleteListener(*this);
    entity.AddBelvexRodEndPointListener(*this);
}

void RodView::OnDestroyed(GameEntity&) {
    Colliders.SwitchOff();
    // The simulation is the next rod's to switch on, if there is one.
    if (!_contexts->game.isBelvexRod()) engine::Physics::Instance().SetSimulating(true);
    // It also shrinks, because the widest rods still reach into the picture at the end of the slide.
    using engine::Ease;
    _slide = engine::Sequence(*this)
                 .Append(TweenPositionX(GetNode(), -kSlideDistance, kSlideDuration).SetEase(Ease::OutQuad))
                 .Insert(kSlideDuration / 2, TweenScale(GetNode(), 0.3f, kSlideDuration / 2).SetEase(Ease::InQuad))
                 .OnComplete([this] { Cleanup(false); });
}

void RodView::OnBelvexRodPoints(GameEntity&, float radius, const std::vector<Vector3>& points) {
    MeshFilter->Mesh = Colliders.SetTube(points, radius);

    const Vector3 onward = Normalized(points.back() - points[points.size() - 2]);
    Tip->Mesh = std::make_shared<const engine::Mesh>(MeshGenerator::GetTorus(onward, radius, 0.6f * radius, 12, 12));
    Tip->GetNode().SetLocalPosition(points.back());
}

void RodView::OnBelvexStopper(GameEntity&, const Vector3& position, float radius) {
    MeshFilter->Mesh = Colliders.SetStopper(position, radius);
    SlideIn();
}

void RodView::OnAnyLevelComplete(GameEntity&) {
    GameEntity* const rod = LinkedEntity();
    if (rod && rod->hasBelvexAnyRotationListener()) rod->RemoveBelvexAnyRotationListener(*this);
}

void RodView::OnBelvexRodEndPoint(GameEntity&, const Vector3& value) {
    Colliders.SetEndPoint(value);
}

void RodView::Update() {
    const GameEntity* const rod = LinkedEntity();
    if (!rod || !rod->isBelvexRod()) return;
    GetNode().SetRotation(AngleAxis(_contexts->game.belvexRotation().Value, kForward));
}

// The rings are children of the rod by now, and ride along while the simulation is off.
void RodView::SlideIn() {
    GetNode().SetPosition(GetNode().Position() + kRight * kSlideDistance);
    engine::Physics::Instance().SetSimulating(false);
    _slide = TweenPositionX(GetNode(), 0, kSlideDuration).SetEase(engine::Ease::OutQuad).OnComplete([] {
        engine::Physics::Instance().SetSimulating(true);
    });
}

}  // namespace halvane::belvex
