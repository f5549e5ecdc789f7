/*
 * Drives the mesh bench: one behaviour builds a funnel with its colours and turns it by key, the
 * other holds a ring to a direction.
 */
#include "authoring/mesh_test_bench.h"

#include "engine/core/clock.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "games/belvex/mesh/mesh_generator.h"

namespace halvane::belvex {

using namespace engine;

void TubeMeshGenTest::OnDrawGizmos() {
    std::vector<Vector4> colors;
    for (const Color& color : Colors) colors.emplace_back(color.r, color.g, color.b, color.a);
    _propertyBlock = {};
    _propertyBlock.Set("_Colors", colors);
    _propertyBlock.Set("_NumColors", static_cast<float>(colors.size()));

    // The node must already have a MeshRenderer, as the result is used unchecked.
    MeshRenderer& renderer = *GetNode().Get<MeshRenderer>();
    renderer.Mesh = std::make_shared<const Mesh>(MeshGenerator::GetFunnel(kUp, {1.5f, 5}, {30, 5}, 40));
    renderer.Properties = _propertyBlock;
}

void TubeMeshGenTest::Update() {
    const Input& input = Input::Instance();
    // Left gives 1, right -1, and both together cancel out to 0.
    const auto direction = static_cast<float>(input.IsHeld(Key::Left) - input.IsHeld(Key::Right));
    // Scaling by the frame's time keeps the speed steady: at 60 frames a second, 20 degrees become
    // a third of a degree each.
    const Quaternion turn = AngleAxis(direction * _speed * Clock::Instance().DeltaTime(), kForward);
    // Multiplied on the right, the turn goes about the node's own forward axis.
    GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
}

void RingOrientationTest::Update() {
    GetNode().SetRotation(LookRotation(Normal));
}

}  // namespace halvane::belvex
