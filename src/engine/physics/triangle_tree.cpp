#include "engine/physics/triangle_tree.h"

#include <array>
#include <span>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace halvane::engine {
namespace {

constexpr int kLeafSize = 4;

float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) {
    _triangles.reserve(mesh.Triangles.size() / 3);
    for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices.at(mesh.Triangles[i + index]); };
        const Vector3 normal = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        if (normal != Vector3(0)) _triangles.push_back({corner(0), corner(1), corner(2), normal});
    }
    if (_triangles.empty()) return;
    _branches.emplace_back();
    Split(0, 0, static_cast<int>(_triangles.size()));
}

void TriangleTree::Split(int branch, int first, int count) {
    const std::span triangles = std::span(_triangles).subspan(first, count);
    Vector3 min = triangles[0].A, max = min;
    for (const Triangle& triangle : triangles) {
        min = glm::min(glm::min(min, triangle.A), glm::min(triangle.B, triangle.C));
        max = glm::max(glm::max(max, triangle.A), glm::max(triangle.B, triangle.C));
    }
    if (count <= kLeafSize) {
        _branches[branch] = {min, max, first, count};
        return;
    }

    const Vector3 size = max - min;
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const int half = count / 2;
    std::ranges::nth_element(triangles, triangles.begin() + half, {}, [axis](const Triangle& triangle) {
        return triangle.A[axis] + triangle.B[axis] + triangle.C[axis];
    });
    const int children = static_cast<int>(_branches.size());
    _branches[branch] = {min, max, children, 0};
    _branches.resize(children + 2);
    Split(children, first, half);
    Split(children + 1, first + half, count - half);
}

Bounds TriangleTree::GetBounds() const {
    if (_branches.empty()) return {};
    return {(_branches[0].Min + _branches[0].Max) * 0.5f, _branches[0].Max - _branches[0].Min};
}

std::optional<SurfaceDistance> TriangleTree::DistanceTo(Vector3 point, float limit) const {
    if (_branches.empty()) return std::nullopt;

    float best = limit * limit;
    const Triangle* nearest = nullptr;
    Vector3 away{};

    struct Visit {
        int Index;
        float SquaredDistance;
    };
    const auto visitOf = [&](int index) { return Visit{index, _branches[index].SquaredDistanceTo(point)}; };
    std::array<Visit, 64> pending;  // at most one for each level of a balanced tree
    int pendingCount = 0;
    pending[pendingCount++] = visitOf(0);
    while (pendingCount > 0) {
        const Visit visit = pending[--pendingCount];
        if (visit.SquaredDistance >= best) continue;
        const Branch& branch = _branches[visit.Index];
        if (branch.Count == 0) {
            const Visit left = visitOf(branch.First), right = visitOf(branch.First + 1);
            const bool leftFirst = left.SquaredDistance < right.SquaredDistance;
            pending[pendingCount++] = leftFirst ? right : left;
            pending[pendingCount++] = leftFirst ? left : right;
            continue;
        }
        for (const Triangle& triangle : std::span(_triangles).subspan(branch.First, branch.Count)) {
            const float height = glm::dot(point - triangle.A, triangle.Normal);
            if (height * height >= best) continue;
            const Vector3 offset = point - triangle.NearestPoint(point);
            if (SquaredLength(offset) >= best) continue;
            best = SquaredLength(offset);
            nearest = &triangle;
            away = offset;
        }
    }
    if (!nearest) return std::nullopt;

    // Only a point squarely behind a face is inside: beside a sharp edge an outside point can be behind its plane too.
    const float distance = std::sqrt(best);
    const bool inside = distance < 1e-5f || glm::dot(away, nearest->Normal) < -0.9f * distance;
    return inside ? SurfaceDistance{-distance, nearest->Normal} : SurfaceDistance{distance, away / distance};
}

float TriangleTree::Branch::SquaredDistanceTo(Vector3 point) const {
    return SquaredLength(point - glm::clamp(point, Min, Max));
}

// Tries the regions of the corners and edges in turn; what is left lies over the face.
Vector3 TriangleTree::Triangle::NearestPoint(Vector3 point) const {
    const Vector3 ab = B - A, ac = C - A;
    const float abA = glm::dot(ab, point - A), acA = glm::dot(ac, point - A);
    if (abA <= 0 && acA <= 0) return A;
    const float abB = glm::dot(ab, point - B), acB = glm::dot(ac, point - B);
    if (abB >= 0 && acB <= abB) return B;
    const float weightC = abA * acB - abB * acA;
    if (weightC <= 0 && abA >= 0 && abB <= 0) return A + ab * (abA / (abA - abB));
    const float abC = glm::dot(ab, point - C), acC = glm::dot(ac, point - C);
    if (acC >= 0 && abC <= acC) return C;
    const float weightB = abC * acA - abA * acC;
    if (weightB <= 0 && acA >= 0 && acC <= 0) return A + ac * (acA / (acA - acC));
    const float weightA = abB * acC - abC * acB;
    const float pastB = acB - abB, pastC = abC - acC;
    if (weightA <= 0 && pastB >= 0 && pastC >= 0) return B + (C - B) * (pastB / (pastB + pastC));
    return point - Normal * glm::dot(point - A, Normal);
}

}  // namespace halvane::engine
