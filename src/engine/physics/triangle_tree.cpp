/*
 * Builds a four-way tree over a mesh's triangles and searches it for the surface nearest to a
 * point. The triangles are split by position, and branches and leaves go into two flat arrays,
 * linked by index. DistanceTo carries one Search through both Visit overloads; each nearer hit
 * shrinks its distance, which rules out more of the boxes still to come. The face normal of the
 * last hit then decides the sign of the result.
 */
#include "engine/physics/triangle_tree.h"

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace halvane::engine {
namespace {

using Triangle = std::array<Vector3, 3>;

// Where the box of a missing child is.
constexpr Vector3 kNowhere{1e15f};

Vector3 NormalOf(const Triangle& corners) {
    return Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

Bounds BoundsOf(std::span<const Triangle> triangles) {
    if (triangles.empty()) return {kNowhere, Vector3(0)};
    Vector3 min = triangles[0][0], max = min;
    for (const Triangle& triangle : triangles) {
        for (const Vector3 corner : triangle) min = glm::min(min, corner), max = glm::max(max, corner);
    }
    return {(min + max) * 0.5f, max - min};
}

// Sorts the first `count` triangles to one end of the longest axis, and returns those and the rest.
std::array<std::span<Triangle>, 2> Split(std::span<Triangle> triangles, std::size_t count) {
    if (count >= triangles.size()) return {triangles, {}};
    const Vector3 size = BoundsOf(triangles).Size;
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    // A full sort is not needed: the first part only has to lie no further along the axis than the
    // rest. The sum of the corners is three times the centre, which gives the same order. This
    // reorders the caller's triangles in place.
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(count), {},
                             [axis](const Triangle& corners) { return (corners[0] + corners[1] + corners[2])[axis]; });
    return {triangles.first(count), triangles.subspan(count)};
}

}  // namespace

// SquaredDistance starts as the square of the limit, so FaceNormal stays empty unless something
// nearer than the limit turns up.
struct TriangleTree::Search {
    VectorLanes Point;
    float SquaredDistance = 0;  // to the nearest so far
    Vector3 Offset{};
    std::optional<Vector3> FaceNormal;
};

TriangleTree::TriangleTree(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    // Indices left over after the last whole triangle are ignored, and at() throws for an index
    // without a vertex.
    for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices.at(mesh.Triangles[i + index]); };
        const Triangle triangle{corner(0), corner(1), corner(2)};
        // A triangle without a normal has no front or back, and an edge of no length would make
        // AddLeaf divide by zero.
        if (NormalOf(triangle) != Vector3(0)) triangles.push_back(triangle);
    }
    if (triangles.empty()) return;
    _bounds = BoundsOf(triangles);
    // All leaves but the last are full, so this is enough: 10 triangles make 3 leaves, and 10 / 4
    // + 1 = 3.
    _leaves.reserve(triangles.size() / kLanes + 1);
    AddBranch(triangles);
}

int TriangleTree::AddLeaf(std::span<const Triangle> triangles) {
    Leaf& leaf = _leaves.emplace_back();
    for (int lane = 0; lane < kLanes; ++lane) {
        // A short leaf repeats its triangles, three of them as 0, 1, 2, 0, so no lane is left
        // without one. The span must not be empty.
        const Triangle& corners = triangles[lane % triangles.size()];
        const Vector3 normal = NormalOf(corners);
        leaf.Normal.Set(lane, normal);
        for (int side = 0; side < 3; ++side) {
            const Vector3 run = corners[(side + 1) % 3] - corners[side];
            Leaf::Edge& edge = leaf.Edges[side];
            edge.Start.Set(lane, corners[side]);
            edge.Run.Set(lane, run);
            // Points into the face because the normal follows the same winding: a run along x with
            // the normal along z gives y, where the third corner is.
            edge.Inward.Set(lane, glm::cross(normal, run));
            edge.InverseSquaredLength[lane] = 1 / glm::dot(run, run);
        }
    }
    return static_cast<int>(_leaves.size()) - 1;
}

int TriangleTree::AddBranch(std::span<Triangle> triangles) {
    const int index = static_cast<int>(_branches.size());
    _branches.emplace_back();
    // Every child but the last is full.
    std::size_t perChild = kLanes;
    while (perChild * kLanes < triangles.size()) perChild *= kLanes;

    int lane = 0;
    // For 20 triangles perChild grows to 16. The halves are 20 and 0, the quarters 16, 4, 0 and 0:
    // a branch, a leaf and two missing children.
    for (const std::span half : Split(triangles, 2 * perChild)) {
        for (const std::span quarter : Split(half, perChild)) {
            const Bounds box = BoundsOf(quarter);
            // Leaf 0 is stored as -1 and leaf 1 as -2, so the sign tells leaves from branches.
            const int child = quarter.empty()            ? kNoChild
                              : quarter.size() <= kLanes ? ~AddLeaf(quarter)
                                                         : AddBranch(quarter);
            // Indexed anew each time, since AddBranch may have grown the vector and moved its
            // elements; a reference held across the call would dangle.
            _branches[index].Min.Set(lane, box.Min());
            _branches[index].Max.Set(lane, box.Max());
            _branches[index].Children[lane++] = child;
        }
    }
    return index;
}

std::optional<SurfaceDistance> TriangleTree::DistanceTo(Vector3 point, float limit) const {
    Search search{.Point = Spread(point), .SquaredDistance = limit * limit};
    if (!_branches.empty()) Visit(_branches[0], search, 0);
    if (!search.FaceNormal) return std::nullopt;

    // Only a point squarely behind a face is inside: beside a sharp edge an outside point can be behind its plane too.
    const float distance = std::sqrt(search.SquaredDistance);
    // The offset runs from the surface to the point. Straight behind the face the product is -1
    // times the distance, so the point is inside; at 60 degrees from that it is -0.5 times, and
    // the point is outside. Under 1e-5 the offset is too short to give a direction, so the face
    // normal serves instead.
    const bool inside = distance < 1e-5f || glm::dot(search.Offset, *search.FaceNormal) < -0.9f * distance;
    if (inside) return SurfaceDistance{-distance, *search.FaceNormal};
    return SurfaceDistance{distance, search.Offset / distance};
}

void TriangleTree::Visit(const Branch& branch, Search& search, int depth) const {
    if (depth == kMostDepth) return;
    const VectorLanes& point = search.Point;
    // Clamping gives the nearest point of each box, so the offset is zero for a box that holds the
    // point.
    const VectorLanes offset =
        point - VectorLanes{Clamp(point.X, branch.Min.X, branch.Max.X), Clamp(point.Y, branch.Min.Y, branch.Max.Y),
                            Clamp(point.Z, branch.Min.Z, branch.Max.Z)};
    Lanes distances = Dot(offset, offset);
    // The nearest box first, so that what is found there rules out the others.
    for (int lane = LeastLane(distances); distances[lane] < search.SquaredDistance; lane = LeastLane(distances)) {
        // Lifts this lane to the best distance so far. That can only shrink from here on, so the
        // lane is not chosen again and the loop ends.
        distances = LaneMask{0, 1, 2, 3} == lane ? Spread(search.SquaredDistance) : distances;
        const int child = branch.Children[lane];
        if (child < 0) {
            Visit(_leaves[~child], search);
        } else if (child != kNoChild) {
            Visit(_branches[child], search, depth + 1);
        }
    }
}

void TriangleTree::Visit(const Leaf& leaf, Search& search) const {
    const VectorLanes offsets = leaf.OffsetTo(search.Point);
    const Lanes distances = Dot(offsets, offsets);
    if (!Any(distances < search.SquaredDistance)) return;
    const int lane = LeastLane(distances);
    search.SquaredDistance = distances[lane];
    search.Offset = offsets.Get(lane);
    search.FaceNormal = leaf.Normal.Get(lane);
}

inline VectorLanes TriangleTree::Leaf::OffsetTo(const VectorLanes& point) const {
    // Stays set only in lanes where the point is on the inner side of all three edges. Elsewhere
    // the nearest point is on an edge, and clamping to the run's ends takes care of the corners.
    LaneMask overFace = ~LaneMask{};
    VectorLanes nearest = Spread(kNowhere);
    for (const Edge& edge : Edges) {
        const VectorLanes fromStart = point - edge.Start;
        const Lanes along = Clamp(Dot(fromStart, edge.Run) * edge.InverseSquaredLength, Spread(0), Spread(1));
        const VectorLanes offset = fromStart - edge.Run * along;
        nearest = Select(Dot(offset, offset) < Dot(nearest, nearest), offset, nearest);
        overFace &= Dot(fromStart, edge.Inward) >= 0;
    }
    // Over the face the offset is the height along the normal: 2 in front gives the normal times
    // 2, 2 behind times -2.
    return Select(overFace, Normal * Dot(point - Edges[0].Start, Normal), nearest);
}

}  // namespace halvane::engine
