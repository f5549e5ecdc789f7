// A tree of boxes over a mesh, which finds the surface nearest to a point.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace halvane::engine {

class TriangleTree {
public:
    TriangleTree() = default;
    explicit TriangleTree(const Mesh& mesh);

    Bounds GetBounds() const;
    std::optional<SurfaceDistance> DistanceTo(Vector3 point, float limit) const;

private:
    struct Triangle {
        Vector3 A, B, C;
        Vector3 Normal;

        Vector3 NearestPoint(Vector3 point) const;
    };

    struct Branch {
        Vector3 Min{}, Max{};
        int First = 0;  // triangle of a leaf, or else the first of two adjacent branches
        int Count = 0;  // of triangles; 0 unless it is a leaf

        float SquaredDistanceTo(Vector3 point) const;
    };

    void Split(int branch, int first, int count);

    std::vector<Triangle> _triangles;
    std::vector<Branch> _branches;
};

}  // namespace halvane::engine
