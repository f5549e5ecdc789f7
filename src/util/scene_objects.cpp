/*
 * Gathers two opposite ground-plane corners of each collider's world box, which is enough to span
 * the upright rectangle around them all.
 */
#include "util/scene_objects.h"

#include "engine/physics/collider.h"
#include "util/math/bounds.h"

namespace halvane {

Rect GetBounds(const engine::Node& node) {
    std::vector<Vector2> corners;
    for (const engine::Collider* collider : node.GetAllInChildren<engine::Collider>()) {
        const Bounds box = collider->WorldBounds();
        corners.insert(corners.end(), {XZ(box.Min()), XZ(box.Max())});
    }
    return GetBounds(corners);
}

}  // namespace halvane
