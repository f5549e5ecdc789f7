// A tree of boxes over a mesh, which finds the surface nearest to a point. It tests four boxes or triangles at a time.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/lanes.h"

namespace halvane::engine {

class TriangleTree {
public:
    TriangleTree() = default;
    explicit TriangleTree(const Mesh& mesh);

    Bounds GetBounds() const { return _bounds; }
    std::optional<SurfaceDistance> DistanceTo(Vector3 point, float limit) const;

private:
    using Triangle = std::array<Vector3, 3>;

    struct Leaf {
        struct Edge {
            VectorLanes Start, Run;
            VectorLanes Inward;  // within the face
            Lanes InverseSquaredLength;
        };

        std::array<Edge, 3> Edges;
        VectorLanes Normal;

        // From the nearest point of each triangle.
        VectorLanes OffsetTo(const VectorLanes& point) const;
    };

    struct Branch {
        VectorLanes Min, Max;
        std::array<int, kLanes> Children;  // a branch's index, the complement of a leaf's, or kNoChild
    };

    // The root's index, which is no branch's child: a branch's children are added after it.
    static constexpr int kNoChild = 0;
    // Each branch has four children, so a tree over fewer than 4^16 triangles, which is more than a mesh's indices
    // can name, is at most this deep. A search never goes deeper, whatever the tree.
    static constexpr int kMostDepth = 16;

    struct Search;

    int AddLeaf(std::span<const Triangle> triangles);
    int AddBranch(std::span<Triangle> triangles);
    void Visit(const Leaf& leaf, Search& search) const;
    void Visit(const Branch& branch, Search& search, int depth) const;

    Bounds _bounds;
    std::vector<Leaf> _leaves;
    std::vector<Branch> _branches;  // the root first
};

}  // namespace halvane::engine
