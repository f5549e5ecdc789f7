/*
 * Shows a ring's entity and reports its way from the rod to the hole. Link puts on the selected
 * skin, subscribes to the entity's values and hangs the node on the rod; the listeners then pass
 * position and shape on to the body. Triggers drive the rest: the rod's frees the ring and starts
 * a countdown to failure, and the funnel's cancels that and marks the ring solved.
 */
#include "games/belvex/rings/ring_view.h"

#include "games/belvex/config/belvex_config.h"
#include "games/belvex/field/floor_shadow.h"
#include "games/belvex/rings/ring_audio.h"
#include "games/belvex/rings/ring_events.h"
#include "games/belvex/skins/skin_records.h"

namespace halvane::belvex {
namespace {

using engine::Node;

constexpr float kSecondsToReachHole = 2;

void BuildRing(Node& root) {
    auto& view = root.Add<RingView>();
    view.Body = RingPhysics::AddTo(root);
    root.Add<FloorShadow>();
}

const engine::TemplateRegistration kRingView("RingView", BuildRing);

}  // namespace

void RingView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    // A level that was replaced before its first frame is never shown.
    if (entity.isDestroyed()) return;

    if (GameEntity* const selection = contexts.game.GetEntityWithSkinSelected(std::string(SkinType::Ring))) {
        OnAnySkinSelected(*selection, selection->skinSelected().Type, selection->skinSelected().Id);
    }
    // Without a selection, or with a selected skin that has no ring visual, `_view` is still empty
    // here.
    if (!_view) Wear(*Assets::Load<engine::Template>(true, kClassicRingVisual));

    entity.AddBelvexRingPositionListener(*this);
    entity.AddBelvexRingDataListener(*this);
    entity.AddBelvexAnyRotationListener(*this);
    entity.AddBelvexRingIdListener(*this);
    entity.AddAnySkinSelectedListener(*this);

    GetNode().SetLayer(kRingOnRodLayer);
    GetNode().SetParent(&contexts.game.belvexRodEntity()->view().Value->GetNode(), Node::Keep::World);
}

void RingView::OnDestroyed(GameEntity& entity) {
    EngineView::OnDestroyed(entity);
    _collisionDelayTween.Kill();
}

void RingView::OnBelvexRingPosition(GameEntity&, const Vector3& value) {
    Body.SetPosition(value);
}

void RingView::OnBelvexRingData(GameEntity&, const Vector3& normal, float radiusBig, float radiusSmall) {
    Body.SetShape(normal, radiusBig, radiusSmall);
}

void RingView::OnBelvexAnyRotation(GameEntity&, float) {
    // A body at rest may have fallen asleep, and would not start to move by itself when the
    // rotation changes.
    Body.Rigidbody->WakeUp();
}

void RingView::OnAnySkinSelected(GameEntity&, const std::string& type, const std::string& id) {
    const GameEntity* const skin = type == SkinType::Ring ? _contexts->game.GetEntityWithSkinId(id) : nullptr;
    const auto* const data = skin ? dynamic_cast<const RingSkinData*>(skin->skinData().Value.get()) : nullptr;
    if (data && data->RingVisual) Wear(*data->RingVisual);
}

void RingView::OnTriggerEnter(engine::Collider& other) {
    GameEntity* const ring = LinkedEntity();
    if (!ring) return;
    const std::string& tag = other.GetNode().Tag();
    if (tag == kRodTag && !ring->isBelvexOffTheRod()) LeaveRod(*ring);
    if (tag == kFunnelTag && !ring->isBelvexSolved()) EnterHole(*ring);
}

void RingView::FixedUpdate() {
    const GameEntity* const ring = LinkedEntity();
    if (ring && !ring->isBelvexOffTheRod()) Body.LimitSpeed();
}

// The entity must already have its ring data and id, since a new visual starts with the default
// radii and without the ring's colour.
void RingView::Wear(const engine::Template& visual) {
    if (_view) _view->GetNode().Destroy();
    const GameEntity& ring = *LinkedEntity();
    _view = visual.Instantiate(&GetNode()).Get<RingVisual>();
    _view->SetRadii({ring.belvexRingData().RadiusBig, ring.belvexRingData().RadiusSmall});
    _view->SetRingColor(_contexts->config.belvex().RingColor(ring.belvexRingId().Value));
}

void RingView::LeaveRod(GameEntity& ring) {
    GetNode().SetLayer(kFreeRingLayer);
    ring.isBelvexOffTheRod(true);
    GetNode().SetParent(nullptr, Node::Keep::World);

    // A ring that is both solved and failed would be counted twice, and the level never decided.
    if (ring.isBelvexSolved()) return;
    const auto fail = [this] {
        // By the time of the call the link may be gone, so the entity is looked up again instead
        // of being captured.
        if (GameEntity* const late = LinkedEntity()) late->isBelvexFail(true);
    };
    _collisionDelayTween = engine::DelayedCall(*this, kSecondsToReachHole, fail).SetUnscaled();
}

void RingView::EnterHole(GameEntity& ring) {
    const int id = ring.belvexRingId().Value;
    // The fail mark and the pending call go first, so that neither can count against a solved
    // ring. The event comes before the solved mark, so its subscribers still find the ring
    // unsolved.
    ring.isBelvexFail(false);
    _collisionDelayTween.Kill();
    RingEvents::TriggerPerfect(id);
    ring.isBelvexSolved(true);
    _contexts->game.ReplaceRingInHole(ring.hasBelvexRingGradient() ? ring.belvexRingGradient().Value : 0, id);

    AudioEntity& sound = CreateRingAudio(_contexts->audio, _contexts->config.belvex().RingInHoleSound);
    sound.AddVolume(0.5f);
    // The pitch rises with the ring's number: an id of 10 gives 1.1.
    sound.AddPitch(1 + 0.01f * static_cast<float>(id));
}

}  // namespace halvane::belvex
