/*
 * Computes vertices, normals and triangle indices for a capped tube, a torus and a funnel. Each
 * shape is a series of vertex rows joined to the next by index arithmetic that counts from 0, so
 * the rows must be the first thing in their mesh. The torus also joins its last row to its first.
 * The tube and the torus work out their own normals, while the funnel has them derived from its
 * finished faces.
 */
#include "games/belvex/mesh/mesh_generator.h"

#include <array>

#include "engine/math/math.h"

namespace halvane::belvex::MeshGenerator {
namespace {

using engine::Mesh;

constexpr int kTubeSides = 12;

enum class TubeEnd { Start, End };

float ShareOfTurn(int step, int steps) {
    return static_cast<float>(step) * 360 / static_cast<float>(steps);
}

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
    for (const int corner : {a, b, c}) mesh.Triangles.push_back(corner);
}

// Turns the axis a quarter within the xy plane, then swings the result about the axis: (1, 0, 0)
// gives (0, 1, 0) at 0 degrees. An axis along z would leave no direction to swing.
Vector3 Sideways(Vector3 axis, float degrees) {
    return AngleAxis(degrees, axis) * Normalized(Vector3(-axis.y, axis.x, 0));
}

// `axis` points towards the start of the tube. The cap's last vertex lies on its first.
void AddCap(Mesh& mesh, Vector3 center, Vector3 axis, float radius, TubeEnd end) {
    const int first = static_cast<int>(mesh.Vertices.size());
    for (int side = 0; side < kTubeSides; ++side) {
        const Vector3 position = center + radius * Sideways(axis, ShareOfTurn(side, kTubeSides - 1));
        // `next` may name a vertex that the following pass adds. The corner order differs between
        // the two ends so that each cap faces away from the tube.
        const int own = first + side, next = first + (side + 1) % kTubeSides;
        if (end == TubeEnd::Start) {
            AddVertex(mesh, position, axis);
            AddTriangle(mesh, first, own, next);
        } else {
            AddVertex(mesh, position, -axis);
            AddTriangle(mesh, first, next, own);
        }
    }
}

}  // namespace

Mesh GetTubeMesh(std::span<const Vector3> points, float radius) {
    if (points.size() < 2) throw std::invalid_argument("A tube needs at least two points");
    const int last = static_cast<int>(points.size()) - 1;
    // Spans both neighbours of a point, so a bend is shared evenly between its two stretches. At
    // either end the clamped index makes it the direction of the single stretch there.
    const auto axisAt = [&](int i) {
        return Normalized(0.5f * (points[std::max(i - 1, 0)] - points[std::min(i + 1, last)]));
    };

    Mesh mesh;
    for (int i = 0; i <= last; ++i) {
        for (int side = 0; side < kTubeSides; ++side) {
            const Vector3 outward = Sideways(axisAt(i), ShareOfTurn(side, kTubeSides));
            AddVertex(mesh, points[i] + radius * outward, outward);
            if (i == last) continue;
            // With twelve sides, side 11 of the first row has own 11 and next 0, giving the
            // triangles 11, 23, 0 and 0, 23, 12.
            const int own = i * kTubeSides + side, next = i * kTubeSides + (side + 1) % kTubeSides;
            AddTriangle(mesh, own, own + kTubeSides, next);
            AddTriangle(mesh, next, own + kTubeSides, next + kTubeSides);
        }
    }
    // The caps have vertices of their own because their normals run along the axis, not outward as
    // on the wall.
    AddCap(mesh, points.front(), axisAt(0), radius, TubeEnd::Start);
    AddCap(mesh, points.back(), axisAt(last), radius, TubeEnd::End);
    return mesh;
}

Mesh GetTorus(Vector3 normal, float bigRadius, float radius, int outerRingCount, int ringCount) {
    const Quaternion facing = LookRotation(normal);
    const auto centerOf = [&](int segment) {
        return facing * AngleAxis(ShareOfTurn(segment, outerRingCount), kForward) * kUp * (bigRadius - radius);
    };

    Mesh mesh;
    for (int segment = 0; segment < outerRingCount; ++segment) {
        const Vector3 tangent = Normalized(centerOf(segment + 1) - centerOf(segment - 1));
        const Vector3 across = glm::cross(tangent, Normalized(normal));
        // The remainder is taken before the multiplication, so the last segment joins the vertices
        // of segment 0 and the seam needs no duplicates.
        const int own = segment * ringCount, following = (segment + 1) % outerRingCount * ringCount;
        for (int i = 0; i < ringCount; ++i) {
            const Vector3 outward = AngleAxis(ShareOfTurn(i, ringCount), tangent) * across;
            AddVertex(mesh, centerOf(segment) + radius * outward, outward);
            const int next = (i + 1) % ringCount;
            AddTriangle(mesh, own + i, own + next, following + i);
            AddTriangle(mesh, following + i, own + next, following + next);
        }
    }
    return mesh;
}

Mesh GetFunnel(Vector3 normal, Vector2 hole, Vector2 funnel, int count) {
    // As (radius, height), from the foot of the shaft to the rim.
    const std::array<Vector2, 4> circles{
        {{hole.x, 0}, {hole.x, hole.y - kLipSize}, {hole.x + kLipSize, hole.y}, {funnel.x, hole.y + funnel.y}}};

    Mesh mesh;
    for (int circle = 0; circle < 4; ++circle) {
        for (int i = 0; i < count; ++i) {
            const Vector3 outward = AngleAxis(ShareOfTurn(i, count), kUp) * kRight;
            mesh.Vertices.push_back(normal * circles[circle].y + outward * circles[circle].x);
            const float around = static_cast<float>(i) / static_cast<float>(count);
            // The shaft's two circles share one texture point; from the lip to the rim the second
            // coordinate runs from 0 to 1.
            mesh.Uvs.push_back(circle < 2 ? Vector2(0) : Vector2(around, circle - 2));
            if (circle == 3) continue;
            const int base = circle * count, top = base + count, next = (i + 1) % count;
            AddTriangle(mesh, base + next, base + i, top + i);
            AddTriangle(mesh, top + next, base + next, top + i);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace halvane::belvex::MeshGenerator
