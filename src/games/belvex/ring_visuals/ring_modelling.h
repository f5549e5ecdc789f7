// The tools with which the ring skins are modelled.
//
// A model lies around the z axis and is measured in radii of the ring's tube. `center` is the radius of the tube's
// centre line, and a turn runs from 0 at the top to 1, counter-clockwise. A section is a cut through the tube: its
// points run counter-clockwise, with x outwards from the centre line and y along the axis.
#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace halvane::belvex::modelling {

using engine::Mesh;
using Section = std::vector<Vector2>;
// Chooses among the quads of a surface. An empty one takes them all.
using Pattern = std::function<bool(int segment, int side)>;

inline float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vector2 OnCircle(float turn);
// Where a point of the section lies at that turn.
Vector3 OnRing(float center, float turn, Vector2 point);

Section Oval(int sides, Vector2 radii);
// A rectangle with bevelled corners.
Section Slab(float inner, float outer, float halfWidth, float bevel);

// A grid of quads. For smooth normals `pointAt` is also asked one step beyond each edge.
Mesh Surface(int segments, int sides, const std::function<Vector3(int segment, int side)>& pointAt,
             const Pattern& pattern = {});
Mesh Lathe(float center, int segments, const Section& section, const Pattern& pattern = {});
// A round hole in any outline: at each segment the section's x of 1 is drawn out to the next of `reaches`, which
// repeat.
Mesh Plate(float center, int segments, const Section& section, const std::vector<float>& reaches);
// A tube along a closed curve that is nowhere straight.
Mesh Cord(int segments, int sides, float radius, const std::function<Vector3(float turn)>& curve);

Mesh Ball(int segments, int sides, Vector3 radii);
Mesh Box(Vector3 halfSize);
// A solid about the x axis. The profile holds (radius, x), from the lowest x to the highest.
Mesh Stud(int segments, const Section& profile);

Mesh Moved(const Mesh& mesh, Vector3 position, Quaternion rotation = kNoRotation, Vector3 scale = Vector3(1));
// Copies along the centre line, each with its x outwards. `phase` is a share of the step between two.
Mesh Around(float center, int count, const Mesh& piece, float phase = 0);
Mesh Joined(Mesh mesh, const Mesh& other);
Mesh Faceted(const Mesh& mesh);
Mesh Tinted(Mesh mesh, Color color);

}  // namespace halvane::belvex::modelling
