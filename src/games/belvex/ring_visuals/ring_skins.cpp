// The look of every ring skin. In play a ring is seen mostly from its edge and some 45 pixels tall, so what tells one
// from another has to be coarse, and on the outside.
#include "games/belvex/ring_visuals/ring_modelling.h"
#include "games/belvex/ring_visuals/ring_visual.h"

namespace halvane::belvex {
namespace {

using namespace modelling;

constexpr std::string_view kPlastic = "Ring Classic";
constexpr std::string_view kMetal = "Ring Metal";
constexpr std::string_view kRubber = "Ring Rubber";
constexpr std::string_view kEnamel = "Ring Enamel";

constexpr Color kCharcoal = Color::Hex(0x35364F);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kDough = Color::Hex(0xE3A65F);

// Whether a patterned skin's quads are those in the ring's colour, or the others.
enum class Half { Colored, Trim };

// Colored keeps the quads for which `isColored` holds and Trim those for which it doesn't, so the
// two halves of a skin cover its surface without a gap or an overlap.
Pattern Only(Half half, const Pattern& isColored) {
    return [=](int segment, int side) { return isColored(segment, side) == (half == Half::Colored); };
}

Mesh Torus(float center) {
    return Lathe(center, 28, Oval(10, {1, 1}));
}

Mesh Glass(float center) {
    return Tinted(Lathe(center, 28, Oval(10, {1.15f, 1.25f})), kWhite.WithAlpha(0.55f));
}

// Twelve segments alternate between the corners and the middles of six flats. A flat's middle is
// nearer to the axis by the cosine of 30 degrees: with a center of 3.4 the flats lie at 4.2 and
// the corners at 4.2 / 0.866 = 4.85.
Mesh Nut(float center) {
    const float flat = center + 0.8f, corner = flat / OnCircle(1 / 12.0f).x;
    return Faceted(Plate(center, 12, Slab(-1, 1, 1.2f, 0.35f), {corner - center, flat - center}));
}

// Four segments make a square with a corner at the top; the turn by 45 degrees lays a side there.
// The section is measured at the corners, so with a center of 3.4 the inner sides are only 3.3 *
// 0.707 = 2.33 from the axis.
Mesh Frame(float center) {
    return Faceted(Moved(Lathe(center, 4, Slab(-0.1f, 2.1f, 1, 0.3f)), {}, AngleAxis(45, kForward)));
}

Mesh Star(float center) {
    return Faceted(Plate(center, 10, {{1, 0}, {-0.5f, 1.25f}, {-1, 0}, {-0.5f, -1.25f}}, {2.2f, 0.15f}));
}

Mesh Heart(float center) {
    // From the dimple down to the tip, and up again.
    std::vector<float> reaches{-0.3f, 1.1f, 1.8f, 2, 1.85f, 1.45f, 0.95f, 0.55f, 0.35f, 0.4f, 0.7f, 1.25f, 2.1f};
    // Mirrors the entries 11 to 1. Dimple and tip lie on the line of symmetry and stay single,
    // which gives 13 + 11 = 24 reaches, one for each segment.
    for (int index = 11; index > 0; --index) reaches.push_back(reaches[index]);
    return Plate(center, 24, Oval(10, {1, 1.1f}), reaches);
}

// Odd sides are shifted by half a segment, so that the facets interlock. The number of sides has
// to stay even, or the last row would not meet the first.
Mesh Crystal(float center) {
    return Faceted(Surface(8, 6, [&](int segment, int side) {
        return OnRing(center + 0.25f, Share(2 * segment + side % 2, 16), OnCircle(Share(side, 6)) * 1.35f);
    }));
}

Mesh Gear(float center) {
    const Mesh tooth = Moved(Box({0.7f, 0.68f, 0.95f}), {1, 0, 0});
    return Joined(Faceted(Lathe(center, 18, Slab(-1, 0.5f, 1.1f, 0.15f))), Around(center, 9, tooth));
}

Mesh Wave(float center) {
    return Surface(48, 8, [&](int segment, int side) {
        const float turn = Share(segment, 48);
        const Vector2 swing(0, 0.8f * OnCircle(6 * turn).y);
        return OnRing(center, turn, OnCircle(Share(side, 8)) * Vector2(1, 0.6f) + swing);
    });
}

Mesh Pearls(float center) {
    return Around(center + 0.1f, 10, Ball(10, 6, Vector3(1.18f)));
}

Mesh Rope(float center) {
    // Four whole windings close the cord, and a phase of 0.5 puts the other strand across the
    // tube. Both end up in one mesh with one material, so the grey tint is what tells them apart.
    const auto strand = [&](float phase) {
        return Cord(40, 6, 0.72f, [&](float turn) { return OnRing(center, turn, OnCircle(4 * turn + phase) * 0.6f); });
    };
    return Joined(strand(0), Tinted(strand(0.5f), Color::Hex(0x999999)));
}

Mesh Spring(float center) {
    return Cord(120, 4, 0.42f, [&](float turn) { return OnRing(center, turn, OnCircle(12 * turn) * 0.95f); });
}

Mesh Chain(float center) {
    const Mesh link = Cord(12, 5, 0.42f, [](float turn) { return Vector3(OnCircle(turn) * Vector2(0.95f, 1.75f), 0); });
    return Joined(Around(center, 4, link), Around(center, 4, Moved(link, {}, AngleAxis(90, kUp)), 0.5f));
}

// `Part` holds a plain function pointer, which can carry no argument of its own, so the half is a
// template parameter. Five of every eight segments are coloured, four times round.
template <Half half>
Mesh Lifebuoy(float center) {
    return Lathe(center, 32, Oval(10, {1.15f, 1.25f}), Only(half, [](int segment, int) { return segment % 8 < 5; }));
}

// The grid is sheared, so that the stripes wind round the tube with clean edges.
template <Half half>
Mesh Candy(float center) {
    const auto pointAt = [&](int segment, int side) {
        // Once round the tube the shear comes to 0.3 of a turn, or 9 of the 30 segments. That has
        // to remain a multiple of the stripes' period of 3, or they would break at the seam.
        return OnRing(center, Share(segment, 30) + Share(side, 10) * 0.3f, OnCircle(Share(side, 10)) * 1.1f);
    };
    return Surface(30, 10, pointAt, Only(half, [](int segment, int) { return segment % 3 < 2; }));
}

template <Half half>
Mesh Checker(float center) {
    const Section band{{1, -1.3f}, {1, 0}, {1, 1.3f}, {0, 1.3f}, {-1, 1.3f}, {-1, 0}, {-1, -1.3f}, {0, -1.3f}};
    // Two segments to a field make 14 columns, and the band has 8 sides. Both numbers must be even
    // for the colours to alternate across the seams too.
    const auto isColored = [](int segment, int side) { return (segment / 2 + side) % 2 == 0; };
    return Faceted(Lathe(center, 28, band, Only(half, isColored)));
}

// Bright lines in a dark band: one round the outside, and one on each face.
template <Half half>
Mesh Neon(float center) {
    const Section band{{1.1f, -0.6f}, {1.1f, 0.6f}, {0.95f, 1.2f},   {0.45f, 1.2f},  {-0.45f, 1.2f},
                       {-1, 1.1f},    {-1, -1.1f},  {-0.45f, -1.2f}, {0.45f, -1.2f}, {0.95f, -1.2f}};
    // Side n lies between the points n and n + 1 of the band: 0 is the outside, 3 and 7 are the
    // middles of the faces. A point added to the band shifts these numbers.
    const auto isLit = [](int, int side) { return side == 0 || side == 3 || side == 7; };
    return Tinted(Lathe(center, 28, band, Only(half, isLit)), half == Half::Colored ? kWhite : kCharcoal);
}

Mesh Wheel(float center) {
    return Lathe(center, 24, Slab(-1, 0.95f, 1.2f, 0.4f));
}

Mesh Tread(float center) {
    const auto row = [&](float z, float phase) {
        return Around(center, 9, Moved(Box({0.4f, 0.5f, 0.58f}), {0.9f, 0, z}), phase);
    };
    return Tinted(Joined(row(-0.68f, 0), row(0.68f, 0.5f)), kCharcoal);
}

// It covers the front, and runs over the outside in drips.
Mesh Icing(float center) {
    return Surface(35, 6, [&](int segment, int side) {
        const float turn = Share(segment, 35), edge = 1.05f + 0.06f * OnCircle(7 * turn).x;
        // Surface also asks for the sides -1 and 7; a clamped Lerp would fold those onto the edges
        // and spoil the normals there. The lower edge swings between 0.99 and 1.11, where 1 is the
        // outermost line of the tube.
        return OnRing(center + 0.1f, turn, OnCircle(LerpUnclamped(0.6f, edge, Share(side, 6))) * 1.3f);
    });
}

Mesh DoughAndSprinkles(float center) {
    const auto sprinkles = [&](float turn, float slant, float phase) {
        const Vector2 spot = OnCircle(turn) * 1.27f;
        const Quaternion lying = AngleAxis(-360 * turn, kUp) * AngleAxis(slant, kRight);
        return Around(center + 0.1f, 7, Moved(Box({0.1f, 0.4f, 0.13f}), {spot.x, 0, spot.y}, lying), phase);
    };
    const Mesh dough = Tinted(Lathe(center + 0.1f, 24, Oval(8, {1.15f, 1.15f})), kDough);
    return Joined(Joined(dough, sprinkles(0.76f, 40, 0.5f)), sprinkles(0.95f, -35, 0));
}

Mesh Petals(float center) {
    return Around(center, 7, Moved(Ball(12, 4, {1.55f, 1.7f, 0.85f}), {0.65f, 0, 0}));
}

Mesh Pollen(float center) {
    return Tinted(Lathe(center - 0.45f, 24, Oval(8, {0.65f, 1.15f})), kGold);
}

Mesh Spikes(float center) {
    return Tinted(Around(center, 10, Stud(8, {{0.72f, 0.55f}, {0.06f, 2.2f}, {0, 2.2f}})), Color::Hex(0x858BA6));
}

Mesh Dots(float center) {
    const Mesh dot = Stud(8, {{0.72f, 0.72f}, {0.55f, 1}, {0, 1.08f}});
    const Mesh onFaces = Joined(Moved(dot, {}, AngleAxis(90, kUp)), Moved(dot, {}, AngleAxis(-90, kUp)));
    return Joined(Around(center, 8, dot), Around(center, 8, onFaces, 0.5f));
}

Mesh Gems(float center) {
    return Around(center, 7, Faceted(Stud(6, {{0, -0.6f}, {1.4f, 0.7f}, {1.4f, 0.95f}, {0.8f, 1.75f}, {0, 1.75f}})));
}

Mesh GoldBand(float center) {
    return Tinted(Lathe(center, 28, Slab(-1, 0.1f, 0.85f, 0.3f)), kGold);
}

// A template of one part in the ring's colour, and perhaps a second in colours of its own.
class Skin {
public:
    struct Part {
        Mesh (*Model)(float center);
        std::string_view Material = kPlastic;
    };

    // The template's lambda holds `this`, so a Skin has to stay where it was constructed, as the
    // elements of `kSkins` do. AddPart keeps pointers into `_parts`, which therefore must not grow
    // once a ring exists.
    Skin(std::string_view name, std::initializer_list<Part> parts)
        : _template(name, [this](RingVisual& ring) {
              for (const auto& [shape, material] : _parts) ring.AddPart(shape, material);
          }) {
        for (const Part& part : parts) _parts.emplace_back(ToMeasure(part.Model), part.Material);
    }

private:
    static RingShape ToMeasure(Mesh (*model)(float)) {
        return RingShape([model](RingRadii radii) {
            // A tube without thickness gives an empty mesh instead of a division by zero. The
            // default radii give a center of 1.1 / 0.25 - 1 = 3.4, and the finished model is
            // scaled by 0.25.
            if (radii.Small <= 0) return Mesh();
            return Moved(model(radii.Big / radii.Small - 1), {}, kNoRotation, Vector3(radii.Small));
        });
    }

    // Declared before `_template`, so that the parts exist when it registers and are destroyed
    // only after it.
    std::vector<std::pair<RingShape, std::string_view>> _parts;
    RingTemplate _template;
};

// The order within a skin matters: its first part is the one that takes the ring's colour.
const Skin kSkins[] = {
    {kClassicRingVisual, {{Torus}}},
    {"Ring Candy", {{Candy<Half::Colored>}, {Candy<Half::Trim>, kEnamel}}},
    {"Ring Chain", {{Chain, kMetal}}},
    {"Ring Checker", {{Checker<Half::Colored>}, {Checker<Half::Trim>, kEnamel}}},
    {"Ring Chrome", {{Torus, kMetal}}},
    {"Ring Crystal", {{Crystal, kMetal}}},
    {"Ring Dots", {{Torus}, {Dots, kEnamel}}},
    {"Ring Doughnut", {{Icing}, {DoughAndSprinkles, kRubber}}},
    {"Ring Flower", {{Petals}, {Pollen, kRubber}}},
    {"Ring Frame", {{Frame}}},
    {"Ring Gear", {{Gear}}},
    {"Ring Glass", {{Glass, "Ring Glass"}}},
    {"Ring Heart", {{Heart}}},
    {"Ring Jewel", {{Gems}, {GoldBand, kMetal}}},
    {"Ring Lifebuoy", {{Lifebuoy<Half::Colored>}, {Lifebuoy<Half::Trim>, kEnamel}}},
    {"Ring Neon", {{Neon<Half::Colored>, "Ring Neon"}, {Neon<Half::Trim>, kRubber}}},
    {"Ring Nut", {{Nut, kMetal}}},
    {"Ring Pearl", {{Pearls, "Ring Pearl"}}},
    {"Ring Rope", {{Rope, kRubber}}},
    {"Ring Spikes", {{Torus}, {Spikes, kMetal}}},
    {"Ring Spring", {{Spring}}},
    {"Ring Star", {{Star}}},
    {"Ring Tyre", {{Wheel, kRubber}, {Tread, kRubber}}},
    {"Ring Wave", {{Wave}}},
};

}  // namespace
}  // namespace halvane::belvex
