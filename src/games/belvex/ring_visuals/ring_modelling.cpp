/*
 * Builds ring parts from a few composable shapes. Surface turns a grid of points into a mesh, and
 * Lathe, Plate, Cord, Ball and Stud each supply it with a different point function; Box is a
 * four-sided Stud. Positions around the ring are given in whole turns, and a section's x points
 * away from the middle while its y runs along z. The remaining helpers place, repeat, merge, facet
 * or colour finished meshes and return the result as a new mesh.
 */
#include "games/belvex/ring_visuals/ring_modelling.h"

namespace halvane::belvex::modelling {
namespace {

template <class T>
const T& Wrapped(const std::vector<T>& items, int index) {
    // Reaches one full count below zero: with 8 items, -1 gives item 7 and 9 gives item 1. The
    // list must not be empty.
    const int count = static_cast<int>(items.size());
    return items[(index + count) % count];
}

// Those without an area, as at the pole of a ball, are left out.
void AddTriangle(Mesh& mesh, int a, int b, int c) {
    const auto& at = mesh.Vertices;
    if (glm::length(glm::cross(at[b] - at[a], at[c] - at[a])) < 1e-5f) return;
    for (const int corner : {a, b, c}) mesh.Triangles.push_back(corner);
}

}  // namespace

Vector2 OnCircle(float turn) {
    return {std::cos(2 * kPi * turn), std::sin(2 * kPi * turn)};
}

// The added quarter puts turn 0 at the top: a center of 1 and a point of (0.2, 0.1) give (0, 1.2,
// 0.1).
Vector3 OnRing(float center, float turn, Vector2 point) {
    return {OnCircle(turn + 0.25f) * (center + point.x), point.y};
}

Section Oval(int sides, Vector2 radii) {
    Section section;
    for (int side = 0; side < sides; ++side) section.push_back(OnCircle(Share(side, sides)) * radii);
    return section;
}

// The corners run in the same sense as those of Oval; the reverse order would turn the surface
// inside out. The bevel must fit within halfWidth and within half of the depth from inner to
// outer.
Section Slab(float inner, float outer, float halfWidth, float bevel) {
    const float flat = halfWidth - bevel;
    return {{outer, -flat}, {outer, flat},  {outer - bevel, halfWidth},  {inner + bevel, halfWidth},
            {inner, flat},  {inner, -flat}, {inner + bevel, -halfWidth}, {outer - bevel, -halfWidth}};
}

// Normals come from the neighbours on both sides, so `pointAt` must also answer for -1 and for one
// past `segments` and `sides`. The last row and column are vertices of their own, even where they
// close on the first. Quads that `pattern` rejects leave holes, but their vertices stay.
Mesh Surface(int segments, int sides, const std::function<Vector3(int, int)>& pointAt, const Pattern& pattern) {
    Mesh mesh;
    for (int segment = 0; segment <= segments; ++segment) {
        for (int side = 0; side <= sides; ++side) {
            const Vector3 along = pointAt(segment + 1, side) - pointAt(segment - 1, side);
            const Vector3 across = pointAt(segment, side + 1) - pointAt(segment, side - 1);
            mesh.Vertices.push_back(pointAt(segment, side));
            mesh.Normals.push_back(Normalized(glm::cross(along, across)));
        }
    }
    for (int segment = 0; segment < segments; ++segment) {
        for (int side = 0; side < sides; ++side) {
            if (pattern && !pattern(segment, side)) continue;
            // With 8 sides a row has 9 vertices, so segment 1, side 2 has own 11 and following 20.
            const int own = segment * (sides + 1) + side, following = own + sides + 1;
            AddTriangle(mesh, own, following, own + 1);
            AddTriangle(mesh, own + 1, following, following + 1);
        }
    }
    return mesh;
}

Mesh Lathe(float center, int segments, const Section& section, const Pattern& pattern) {
    const auto pointAt = [&](int segment, int side) {
        return OnRing(center, Share(segment, segments), Wrapped(section, side));
    };
    return Surface(segments, static_cast<int>(section.size()), pointAt, pattern);
}

Mesh Plate(float center, int segments, const Section& section, const std::vector<float>& reaches) {
    return Surface(segments, static_cast<int>(section.size()), [&](int segment, int side) {
        const Vector2 point = Wrapped(section, side);
        // Stretches the section's x from -1..1 to -1..reach, leaving the inner edge fixed: with a
        // reach of 3, an x of 0 moves to 1 and an x of 1 to 3.
        const float x = LerpUnclamped(-1.0f, Wrapped(reaches, segment), (point.x + 1) / 2);
        return OnRing(center, Share(segment, segments), {x, point.y});
    });
}

Mesh Cord(int segments, int sides, float radius, const std::function<Vector3(float)>& curve) {
    return Surface(segments, sides, [&](int segment, int side) {
        // `curve` is asked for turns slightly below 0 and above 1, so it must repeat after a whole
        // turn.
        const auto at = [&](int step) { return curve(Share(segment + step, segments)); };
        const Vector3 tangent = Normalized(at(1) - at(-1));
        // Taken from the bend of the curve. On a straight stretch the cross product vanishes and
        // there is no direction to offset in, so the curve must keep bending.
        const Vector3 across = Normalized(glm::cross(at(0) - at(-1), at(1) - at(0)));
        const Vector2 offset = OnCircle(Share(side, sides)) * radius;
        return at(0) + glm::cross(tangent, across) * offset.x + across * offset.y;
    });
}

Mesh Ball(int segments, int sides, Vector3 radii) {
    Mesh ball = Surface(segments, sides, [&](int segment, int side) {
        return OnRing(0, Share(segment, segments), OnCircle(Share(side, sides) / 2 - 0.25f));
    });
    // On a unit ball each position is its own normal, which also covers the poles, where Surface's
    // cross product is zero. Scaling comes last, so small radii do not cause faces to be dropped
    // as too thin.
    ball.Normals = ball.Vertices;
    return Moved(ball, {}, kNoRotation, radii);
}

Mesh Box(Vector3 halfSize) {
    constexpr float kCorner = std::numbers::sqrt2_v<float>;
    // Four segments with corners at the root of 2 make a square of half side 1. The 45 degree turn
    // squares it to the axes, and has to precede the scaling, which would otherwise skew it.
    const Mesh cube = Moved(Stud(4, {{0, -1}, {kCorner, -1}, {kCorner, 1}, {0, 1}}), {}, AngleAxis(45, kRight));
    return Faceted(Moved(cube, {}, kNoRotation, halfSize));
}

Mesh Stud(int segments, const Section& profile) {
    const int last = static_cast<int>(profile.size()) - 1;
    Mesh stud = Surface(segments, last, [&](int segment, int side) {
        // Clamped, not wrapped, because a profile is an open line; it needs at least two points.
        return OnRing(0, Share(segment, segments), profile[std::clamp(side, 0, last)]);
    });
    for (Vector3& normal : stud.Normals) {
        if (normal == Vector3(0)) normal = kForward;
    }
    // Lays the stud's axis along x, the direction that Around points outward.
    return Moved(stud, {}, AngleAxis(90, kUp));
}

Mesh Moved(const Mesh& mesh, Vector3 position, Quaternion rotation, Vector3 scale) {
    Mesh moved;
    moved.Append(mesh, ComposeTransform(position, rotation, scale));
    return moved;
}

Mesh Around(float center, int count, const Mesh& piece, float phase) {
    Mesh mesh;
    for (int index = 0; index < count; ++index) {
        // `phase` counts in steps between pieces: with 4 pieces, 0.5 puts the first at turn 0.125.
        const float turn = (static_cast<float>(index) + phase) / static_cast<float>(count);
        mesh.Append(piece,
                    ComposeTransform(OnRing(center, turn, {}), AngleAxis(90 + 360 * turn, kForward), Vector3(1)));
    }
    return mesh;
}

Mesh Joined(Mesh mesh, const Mesh& other) {
    mesh.Append(other);
    return mesh;
}

// Gives each triangle three vertices of its own, so that normals are not smoothed across edges.
// Colours are not carried over, so tint afterwards.
Mesh Faceted(const Mesh& mesh) {
    Mesh faceted;
    for (const int corner : mesh.Triangles) {
        faceted.Triangles.push_back(static_cast<int>(faceted.Vertices.size()));
        faceted.Vertices.push_back(mesh.Vertices[corner]);
    }
    faceted.RecalculateNormals();
    return faceted;
}

Mesh Tinted(Mesh mesh, Color color) {
    // Overwrites earlier colours, so pieces that are to differ must be tinted before they are
    // joined.
    mesh.Colors.assign(mesh.Vertices.size(), color);
    return mesh;
}

}  // namespace halvane::belvex::modelling
