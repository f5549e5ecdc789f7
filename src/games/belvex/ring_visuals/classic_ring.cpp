// The first ring skin: a smooth, glossy torus.
#include "games/belvex/mesh/mesh_generator.h"
#include "games/belvex/ring_visuals/ring_visual.h"

namespace halvane::belvex {
namespace {

const RingShape kTorus([](RingRadii radii) {
    return MeshGenerator::GetTorus(kForward, radii.Big, radii.Small, 28, 10);
});

const RingTemplate kClassic(kClassicRingVisual, [](RingVisual& ring) { ring.AddPart(kTorus, "Ring Classic"); });

}  // namespace
}  // namespace halvane::belvex
