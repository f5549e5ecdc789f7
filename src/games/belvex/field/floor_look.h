// How the floor and its hole look. The camera sees them almost edge on, so both are painted rather than lit.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace halvane::belvex {

// Lays a node's xy plane on the floor.
inline constexpr Quaternion kLyingFlat{0.70710678f, 0.70710678f, 0, 0};

// For the funnel's mesh: a table with a target around the hole, which pales into the background with distance.
engine::MaterialPtr MakeFloorMaterial(Color background);

// A bright collar and a dark shaft, with the floor at height 0. The colours are in the vertices.
engine::Mesh MakeHoleLining();

}  // namespace halvane::belvex
