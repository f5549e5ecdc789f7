// Triangle meshes made at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/types.h"

namespace halvane::engine {

// Fill one, then share it as a MeshPtr: what is shared never changes, so it is uploaded once.
struct Mesh {
    std::vector<Vector3> Vertices;
    // Three indices each, clockwise when seen from the front.
    std::vector<int> Triangles;
    // Each is empty or has an entry for every vertex.
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;

    // Smooth normals: each is the mean of those of the triangles around its vertex, weighted by their area.
    void RecalculateNormals();

    // Adds a transformed copy of another mesh. What only one of the two has is filled with defaults for the other.
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1));
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace halvane::engine
