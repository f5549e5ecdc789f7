// The level index and the level files in assets/Belvex. Lengths are world units; the rod turns about the origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace halvane::belvex {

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
