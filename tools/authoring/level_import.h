// The names, records and geometry helpers for a level editor or importer.
#pragma once

#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace halvane::belvex {

struct LevelEditorConfig {
    std::vector<std::shared_ptr<const engine::Template>> Levels;
};

struct LevelImportConfig {};

class LevelCheatsController final : public engine::Behaviour {};

struct LevelImportTags {
    static constexpr std::string_view GeneratedLevel = "Belvex GeneratedLevel_";
    static constexpr std::string_view LevelInfo = "Belvex LevelInfo";

    static std::string GetLevelName(int level) { return std::string(GeneratedLevel) + std::to_string(level); }
};

namespace PolygonUtility {

// The mean of the points; the origin when there are none.
inline Vector3 GetCom(std::span<const Vector3> points) {
    if (points.empty()) return {};
    return std::accumulate(points.begin(), points.end(), Vector3(0)) / static_cast<float>(points.size());
}

// From a drawing's space, where y runs down, into one with y up and the anchor as its origin.
inline void MirrorVertical(Vector3& point, Vector3 anchor) {
    point = {point.x - anchor.x, anchor.y - point.y, point.z};
}

inline void MirrorVertical(std::span<Vector3> points, Vector3 anchor) {
    for (Vector3& point : points) MirrorVertical(point, anchor);
}

}  // namespace PolygonUtility
}  // namespace halvane::belvex
