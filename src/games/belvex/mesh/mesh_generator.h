// The meshes of the rod, the stopper, the rings and the floor.
#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace halvane::belvex::MeshGenerator {

// How wide and how high the funnel's lip is.
inline constexpr float kLipSize = 0.3f;

// A closed, twelve-sided tube along at least two points in the plane of the screen.
engine::Mesh GetTubeMesh(std::span<const Vector3> points, float radius);

// `bigRadius` is the outer radius. It has `outerRingCount` segments, each with `ringCount` vertices around the tube.
engine::Mesh GetTorus(Vector3 normal, float bigRadius, float radius, int outerRingCount, int ringCount);

// A shaft of radius `hole.x` that rises from 0 to `hole.y` and opens over a lip into a floor, whose rim has the radius
// `funnel.x` and lies `funnel.y` higher.
engine::Mesh GetFunnel(Vector3 normal, Vector2 hole, Vector2 funnel, int count);

}  // namespace halvane::belvex::MeshGenerator
