/*
 * Animates the picture of a chest with one tween slot: Setup starts an endless wiggle, and Open
 * puts the opening in its place. The opening leaves the lid tipped and the chest at scale 0, so
 * Setup first restores both and the same chest can be used again.
 */
#include "meta/chests/chest_view.h"

#include "engine/render/sprite.h"
#include "engine/tween/node_tweens.h"
#include "util/random/random_service.h"

namespace halvane {

void ChestView::Setup() {
    constexpr float kPause = 0.5f, kSwing = 5;
    ChestLid->SetLocalRotation(kNoRotation);
    GetNode().SetLocalScale(Vector3(1));

    // Each chest splits the pause differently, so that they do not move in step.
    const float pauseAfter = RandomService::View().Float(0, kPause);
    // The swings take 0.8 seconds and the two pauses share 0.5, so every chest loops in 1.3
    // seconds and keeps its offset from the others. With a pauseAfter of 0.2 it waits 0.3 before
    // swinging and 0.2 after.
    _animation = engine::Sequence(*this)
                     .AppendInterval(kPause - pauseAfter)
                     .Append(RotateTo(0, 0.1f))
                     .Append(RotateTo(kSwing, 0.2f))
                     .Append(RotateTo(-kSwing, 0.2f))
                     .Append(RotateTo(kSwing, 0.2f))
                     .Append(RotateTo(0, 0.1f))
                     .AppendInterval(pauseAfter)
                     .SetLoops(engine::kLoopForever);
}

void ChestView::Open() {
    // Turns upright first, from whatever angle the wiggle had reached; then the chest jolts as its
    // lid tips, and at last it shrinks away.
    _animation = engine::Sequence(*this)
                     .Append(RotateTo(0, 0.2f))
                     .Append(engine::PunchScale(GetNode(), Vector3(0.1f), 0.3f))
                     .Join(engine::TweenLocalRotation(*ChestLid, Vector3(40, 0, 0), 0.3f))
                     .Append(engine::TweenScale(GetNode(), 0, 0.3f));
}

engine::Tween ChestView::RotateTo(float degrees, float duration) const {
    return engine::TweenLocalRotation(GetNode(), Vector3(0, 0, degrees), duration);
}

Part<ChestView> BuildChest(Builder& ui) {
    const auto chest = ui.Box("ChestPicture").Size(256, 240);
    auto& view = chest.Add<ChestView>();
    ui.Inside(chest, [&] {
        ui.Box("Treasure", [&] { ui.Panel(palette::kGold, "Bar"); }).Size(192, 64).At(align::kTop, {0, -72});
        ui.Image("ChestBase");
        // The lid tips about its top edge, so that on the flat canvas its rim lifts off the base.
        const auto lid = ui.Image("ChestLid");
        // Takes the size from the sprite, so the lid keeps its own proportions instead of filling
        // the box.
        lid.GetRect().Place(align::kTop, lid->GetSprite()->Size());
        view.ChestLid = &lid.GetNode();
    });
    return Part(view);
}

}  // namespace halvane
