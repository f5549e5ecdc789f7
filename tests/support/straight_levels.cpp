/*
 * Writes levels as JSON assets through the harness, followed by the list of their names. All
 * places are distances along one sloping line through the origin, which `Along` turns into
 * coordinates.
 */
#include "support/straight_levels.h"

#include <fmt/format.h>

#include "engine/math/math.h"

namespace halvane::test {
namespace {

constexpr float kPointSpacing = 0.35f;
constexpr float kRingSpacing = 0.55f;

std::string Along(float distance) {
    const Vector3 point = AngleAxis(20, kForward) * kRight * distance;
    return fmt::format(R"({{"x": {}, "y": {}}})", point.x, point.y);
}

std::string StraightLevel(int ringCount) {
    // The rod grows by 0.275 for each ring but the row of rings by 0.55, so the free part shrinks.
    // With 20 rings `reach` is 6.75 and the last ring sits at 4.3.
    const float reach = 4 + kRingSpacing * static_cast<float>(ringCount) / 4;
    std::vector<std::string> points, rings;
    for (float distance = -reach; distance < reach; distance += kPointSpacing) points.push_back(Along(distance));
    for (int ring = 0; ring < ringCount; ++ring) {
        // `Along(1)` is the unit vector of the line, so the rings stand square to the rod. Doubled
        // braces come out as single ones.
        rings.push_back(fmt::format(R"({{"Position": {}, "Normal": {}, "RadiusBig": 1.1, "RadiusSmall": 0.25}})",
                                    Along(0.6f - reach + kRingSpacing * static_cast<float>(ring)), Along(1)));
    }
    return fmt::format(R"({{"EndPointPosition": {}, "StopperPosition": {}, "StopperRadius": 0.9, "TubeRadius": 0.35,
                            "Size": {}, "TubePoints": [{}], "Rings": [{}]}})",
                       Along(reach + 0.8f), Along(-reach - 0.7f), reach + 4, fmt::join(points, ","),
                       fmt::join(rings, ","));
}

}  // namespace

void UseStraightLevels(const EngineHarness& harness, const std::vector<int>& ringCounts) {
    std::vector<std::string> names;
    for (const int count : ringCounts) {
        const std::string name = fmt::format("straight{}", names.size());
        harness.WriteAsset(fmt::format("Belvex/{}.json", name), StraightLevel(count));
        // The quotes are part of each stored name, so that joining them with commas gives a JSON
        // list.
        names.push_back('"' + name + '"');
    }
    harness.WriteAsset("Belvex/_names.json", fmt::format(R"({{"LevelNames": [{}]}})", fmt::join(names, ",")));
}

}  // namespace halvane::test
