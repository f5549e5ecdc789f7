#include "games/belvex/level/level_files.h"

#include <fmt/core.h>

#include "engine/json/json_reader.h"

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
    json->ReadOptional("x", vector.x);
    json->ReadOptional("y", vector.y);
    json->ReadOptional("z", vector.z);
    return vector;
}

float ReadRadius(const JsonReader& json) {
    const auto radius = json.As<float>();
    if (radius <= 0) json.Fail("must be positive");
    return radius;
}

RingData ReadRing(const JsonReader& json) {
    return {.Position = ReadVector(json.Find("Position")),
            .Normal = ReadVector(json.Find("Normal")),
            .RadiusBig = ReadRadius(json["RadiusBig"]),
            .RadiusSmall = ReadRadius(json["RadiusSmall"])};
}

}  // namespace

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
                             .TubeRadius = ReadRadius(json["TubeRadius"]),
                             .Center = ReadVector(json.Find("Center"))};
    json.ReadOptional("Size", level.Size);

    for (const JsonReader& point : json["TubePoints"].Elements()) level.TubePoints.push_back(ReadVector(point));
    if (level.TubePoints.size() < 2) json["TubePoints"].Fail("must hold at least two points");

    for (const JsonReader& ring : json["Rings"].Elements()) level.Rings.push_back(ReadRing(ring));
    // A level without rings could never end.
    if (level.Rings.empty()) json["Rings"].Fail("must hold at least one ring");
    return level;
}

}  // namespace halvane::belvex
