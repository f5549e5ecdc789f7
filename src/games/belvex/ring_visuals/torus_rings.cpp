// The ring skins that are a torus of another cut or surface.
#include "games/belvex/mesh/mesh_generator.h"
#include "games/belvex/ring_visuals/ring_visual.h"

namespace halvane::belvex {
namespace {

// `girth` scales the tube about its centre line.
RingShape Torus(int segments, int sides, float girth = 1) {
    return RingShape([=](RingRadii radii) {
        const float tube = radii.Small * girth;
        // The centre line stays at Big - Small while the tube changes: with the default radii a
        // girth of 0.55 gives a tube of 0.1375 and an outer radius of 0.85 + 0.1375 = 0.9875.
        return MeshGenerator::GetTorus(kForward, radii.Big - radii.Small + tube, tube, segments, sides);
    });
}

const RingShape kRound = Torus(28, 10);
const RingShape kSlim = Torus(28, 10, 0.55f);
const RingShape kHexagon = Torus(6, 6, 1.1f);
const RingShape kOctagon = Torus(8, 8);
const RingShape kRidged = Torus(28, 4, 1.25f);

// The lambda refers to `shape` and AddPart keeps its address, so pass a constant of namespace
// scope, not a temporary. Those above are constructed before `kSkins`, as they precede it here.
RingTemplate Skin(std::string_view name, const RingShape& shape, std::string_view material) {
    return RingTemplate(name, [&shape, material](RingVisual& ring) { ring.AddPart(shape, material); });
}

const RingTemplate kSkins[] = {
    Skin("Ring Chrome", kRound, "Ring Metal"),  Skin("Ring Nut", kHexagon, "Ring Metal"),
    Skin("Ring Rubber", kRound, "Ring Rubber"), Skin("Ring Glass", kRound, "Ring Glass"),
    Skin("Ring Neon", kSlim, "Ring Neon"),      Skin("Ring Slim", kSlim, "Ring Classic"),
    Skin("Ring Pearl", kRound, "Ring Pearl"),   Skin("Ring Octagon", kOctagon, "Ring Classic"),
    Skin("Ring Washer", kRidged, "Ring Metal"),
};

}  // namespace
}  // namespace halvane::belvex
