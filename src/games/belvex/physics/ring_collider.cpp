/*
 * Approximates a torus with evenly spaced spheres, centred at `BigRadius - SmallRadius` as in
 * GetTorus, so that collision and drawing share one outline.
 */
#include "games/belvex/physics/ring_collider.h"

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace halvane::belvex {

void RingCollider::Init() {
    for (int i = 0; i < Count; ++i) {
        const float angle = static_cast<float>(i) * 360 / static_cast<float>(Count);
        auto& sphere = GetNode().Add<engine::SphereCollider>();
        sphere.Material = RingMaterial;
        sphere.SetRadius(SmallRadius);
        sphere.SetCenter(AngleAxis(angle, kForward) * kUp * (BigRadius - SmallRadius));
    }
}

}  // namespace halvane::belvex
