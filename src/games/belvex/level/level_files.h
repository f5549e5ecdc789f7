// The level index and the level files in assets/Belvex. Lengths are world units; the rod turns about the origin.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace halvane::belvex {

// The most that the rest of the game can hold. A level beyond these is refused here, not by a crash in play.
// - Reach, for every coordinate, radius and the field's Size: to fit a field the camera backs off up to 2.2 times its
//   size (LevelView::SetCamera, in a portrait window) and draws 300 deep, and the floor reaches 60 behind the rod, so
//   a field of 100 keeps the floor in sight (2.2 * 101 + 60 = 282). Floats there are exact to 1e-5.
// - Least radius: the triangle tree drops a face whose cross product is shorter than 1e-5. The tube's caps are
//   triangles about half its radius on a side, so below a radius of about 0.006 the rod would lose its ends.
// - Rings and tube points: the benchmarks PhysicsStepAtBounds and DrawAtBounds build the heaviest levels that these
//   let through. At 20 rings, the most that a shipped level holds, a physics step stays under 3 ms at the 99th
//   percentile even with every ring started on one spot (under 10 ms for the first step, in which they push apart),
//   and such a level draws at no more cost than the heaviest shipped level. With 200 rings and 2,048 points a step
//   took up to 0.8 s, and drawing 3.6 times as long. A shipped level has up to 256 points and builds in about 1 ms.
// - The rod's length, and every tube point within Size of the middle of the field, which the camera frames: the
//   window's drawing grows with how much of the screen the rod covers. A rod that ran to and fro across the view, or
//   came before the camera (which stands back by about twice the Size), played at a quarter of the frame rate in
//   software drawing. At 120, a third more than the
//   longest shipped rod, one that runs to and fro at the near side of the field draws at about the cost of the
//   heaviest shipped level (at 180, a fifth more). A shipped rod lies at least 4.5 within its Size.
// - The tube's radius and the rings' radii, whose drawing grows with what they cover of the screen: a tube of 10 on
//   such a rod played at under two thirds of fir's frames, and 20 rings of 30 or 100 at three quarters. Shipped
//   levels have 0.35 for the tube, 1.1 and 0.25 for the rings. With the tube at 1 and the rings at 1.5 and 0.4, every
//   level tried still played at fir's 60 frames, but in the smallest field the dearest cost 1.2 to 1.3 times the
//   heaviest shipped level's drawing even within the bounds below; at 0.5, 1.2 and 0.3, 0.9 to 1.15 times. The
//   stopper's radius and where the rings start did not change the frame rate, so they are not held here.
// - The rod's length and the rings, against the field: the camera frames the field whole, so a rod and rings of the
//   same size cover more of the screen in a smaller field. Without these, 20 rings and a rod of 120 in the smallest
//   field that the camera frames drew at 1.6 times the cost of the heaviest shipped level, and even with shipped radii
//   at about 1.25 times. Shipped levels reach 5.55 for the first and 0.074 for the second.
inline constexpr float kMostReach = 100;
inline constexpr float kLeastRadius = 0.01f;
inline constexpr std::size_t kMostRings = 20;
inline constexpr std::size_t kMostTubePoints = 512;
inline constexpr float kMostRodLength = 120;
inline constexpr float kMostTubeRadius = 0.5f;
inline constexpr float kMostRingRadius = 1.2f;
inline constexpr float kMostRingTubeRadius = 0.3f;
inline constexpr float kMostRodLengthPerField = 6;       // times the field's size
inline constexpr float kMostRingsPerFieldArea = 0.085f;  // times the square of the field's size

// What a level of that Size may hold, within the bounds above.
float MostRodLength(float size);
std::size_t MostRings(float size);

struct LevelInfo {
    int LevelCount = 0;                   // the game counts the names instead
    std::vector<std::string> LevelNames;  // in play order

    LevelInfo() = default;
    explicit LevelInfo(int levelCount) : LevelCount(levelCount), LevelNames{""} {}
    explicit LevelInfo(std::vector<std::string> levelNames)
        : LevelCount(static_cast<int>(levelNames.size())), LevelNames(std::move(levelNames)) {}
};

struct RingData {
    Vector3 Position{};
    Vector3 Normal{};       // the way its opening faces
    float RadiusBig = 0;    // outer
    float RadiusSmall = 0;  // of its tube
};

struct LevelDataContainer {
    Vector3 EndPointPosition{};  // of the trigger just beyond the open end
    Vector3 RotationAnchor{};
    Vector3 StopperPosition{};
    float StopperRadius = 0;
    std::vector<Vector3> TubePoints;  // the centre line, from the closed end to the open end
    float TubeRadius = 0;
    float Size = 0;
    Vector3 Center{};
    std::vector<RingData> Rings;  // a ring's index is its id

    halvane::Bounds Bounds() const { return {Center, Vector3(Size)}; }
};

// Both throw engine::ResourceError, naming the file and the reason, when it is missing, malformed or unplayable.
LevelInfo LoadLevelInfo();
LevelDataContainer LoadLevel(std::string_view name);

}  // namespace halvane::belvex
