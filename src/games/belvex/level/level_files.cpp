#include "games/belvex/level/level_files.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/json/json_reader.h"
#include "games/belvex/physics/physical_setup.h"

namespace halvane::belvex {
namespace {

using engine::JsonReader;

JsonReader OpenLevelFile(std::string_view name) {
    const std::string file = fmt::format("Belvex/{}.json", name);
    auto json = JsonReader::Open(engine::Resources::Instance(), file);
    if (!json) throw engine::ResourceError(file, "the file is missing");
    return *std::move(json);
}

// Unlike in a config, a member that is absent from a level file is 0, also within a vector.
Vector3 ReadVector(const std::optional<JsonReader>& json) {
    Vector3 vector{};
    if (!json) return vector;
    json->ReadOptional("x", vector.x, -kMostReach, kMostReach);
    json->ReadOptional("y", vector.y, -kMostReach, kMostReach);
    json->ReadOptional("z", vector.z, -kMostReach, kMostReach);
    return vector;
}

float ReadRadius(const JsonReader& json, float most = kMostReach) {
    return json.AsIn<float>(kLeastRadius, most);
}

RingData ReadRing(const JsonReader& json) {
    RingData ring{.Position = ReadVector(json.Find("Position")),
                  .Normal = ReadVector(json.Find("Normal")),
                  .RadiusBig = ReadRadius(json["RadiusBig"], kMostRingRadius)};
    // The tube lies within the outer radius; beyond it the ring's spheres and mesh would turn inside out.
    ring.RadiusSmall = ReadRadius(json["RadiusSmall"], std::min(ring.RadiusBig, kMostRingTubeRadius));
    return ring;
}

// Counted before each is read.
std::vector<JsonReader> ElementsOf(const JsonReader& json, std::string_view field, std::size_t most) {
    const JsonReader list = json[field];
    const auto* elements = list.Value().AsArray();
    if (elements && elements->size() > most) {
        list.Fail(fmt::format("must hold at most {}, not {}", most, elements->size()));
    }
    return list.Elements();
}

// The camera frames the middle of the field, the origin, whatever the Center, and stands back from it by about twice
// the Size: so a rod within the field keeps its distance. The length bounds how much of the screen the rod can cover.
void CheckRodDrawsInTime(const JsonReader& json, const std::vector<JsonReader>& points,
                         const LevelDataContainer& level) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = glm::length(level.TubePoints[i]);
        if (distance > level.Size) {
            points[i].Fail(
                fmt::format("is {:g} from the middle of the field, beyond the Size of {:g}", distance, level.Size));
        }
    }
    float length = 0;
    for (std::size_t i = 1; i < level.TubePoints.size(); ++i) {
        length += glm::distance(level.TubePoints[i - 1], level.TubePoints[i]);
    }
    if (length > kMostRodLength) {
        json["TubePoints"].Fail(fmt::format("must be at most {:g} long, not {:g}", kMostRodLength, length));
    }
    if (length > MostRodLength(level.Size)) {
        json["TubePoints"].Fail(fmt::format("must be at most {:g} long in a field of {:g}, not {:g}",
                                            MostRodLength(level.Size), FieldSize(level.Size), length));
    }
}

// A smaller field shows the rings larger, as it does the rod.
void CheckRingsDrawInTime(const JsonReader& json, const LevelDataContainer& level) {
    if (const std::size_t most = MostRings(level.Size); level.Rings.size() > most) {
        json["Rings"].Fail(fmt::format("must hold at most {} in a field of {:g}, not {}", most, FieldSize(level.Size),
                                       level.Rings.size()));
    }
}

}  // namespace

// The camera frames the field whole, so what the rod and the rings cover of the screen goes with their size against it.
float MostRodLength(float size) {
    return std::min(kMostRodLength, kMostRodLengthPerField * FieldSize(size));
}

std::size_t MostRings(float size) {
    const float field = FieldSize(size);
    return std::min(kMostRings, static_cast<std::size_t>(kMostRingsPerFieldArea * field * field));
}

LevelInfo LoadLevelInfo() {
    const JsonReader json = OpenLevelFile("_names");
    LevelInfo info;
    json.ReadOptional("LevelCount", info.LevelCount);
    json.Read("LevelNames", info.LevelNames);
    if (info.LevelNames.empty()) json["LevelNames"].Fail("must name at least one level");
    return info;
}

LevelDataContainer LoadLevel(std::string_view name) {
    const JsonReader json = OpenLevelFile(name);
    LevelDataContainer level{.EndPointPosition = ReadVector(json.Find("EndPointPosition")),
                             .RotationAnchor = ReadVector(json.Find("RotationAnchor")),
                             .StopperPosition = ReadVector(json.Find("StopperPosition")),
                             .StopperRadius = ReadRadius(json["StopperRadius"]),
                             .TubeRadius = ReadRadius(json["TubeRadius"], kMostTubeRadius),
                             .Center = ReadVector(json.Find("Center"))};
    json.ReadOptional("Size", level.Size, 0, kMostReach);

    const std::vector<JsonReader> points = ElementsOf(json, "TubePoints", kMostTubePoints);
    for (const JsonReader& point : points) level.TubePoints.push_back(ReadVector(point));
    if (level.TubePoints.size() < 2) json["TubePoints"].Fail("must hold at least two points");
    CheckRodDrawsInTime(json, points, level);
    // Such a rod has no length, so its tube has no faces: the rings would hang in the air and never come off.
    const Vector3 first = level.TubePoints.front();
    if (std::ranges::all_of(level.TubePoints,
                            [&](Vector3 point) { return glm::distance(point, first) < kLeastRadius; })) {
        json["TubePoints"].Fail(fmt::format("must not all lie within {} of one spot", kLeastRadius));
    }

    for (const JsonReader& ring : ElementsOf(json, "Rings", kMostRings)) level.Rings.push_back(ReadRing(ring));
    // A level without rings could never end.
    if (level.Rings.empty()) json["Rings"].Fail("must hold at least one ring");
    CheckRingsDrawInTime(json, level);
    return level;
}

}  // namespace halvane::belvex
