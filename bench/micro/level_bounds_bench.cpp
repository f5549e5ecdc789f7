// What the heaviest levels that the level reader lets through cost to play, beside shipped levels: "fir" for an
// ordinary one, "trombone" for the heaviest. Physics counters are microseconds of processor time over five seconds of
// rocking the rod.
#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "engine/json/json.h"
#include "engine/render/renderer.h"
#include "games/belvex/level/level_files.h"
#include "games/belvex/physics/physical_setup.h"
#include "micro/support/percentiles.h"
#include "micro/support/thread_time.h"
#include "support/app_harness.h"
#include "support/engine_harness.h"
#include "support/rod_rig.h"

namespace halvane {
namespace {

using belvex::LevelDataContainer;

// As many rings as may be, all at the place of the shipped level's first: they start inside one another.
LevelDataContainer RingsOnOneSpot() {
    LevelDataContainer level = belvex::LoadLevel("fir");
    level.Rings.assign(belvex::kMostRings, level.Rings.front());
    return level;
}

// A rod that winds to and fro in rows, with a ring on every second point of a row, as in a shipped level.
LevelDataContainer RingsSpreadAlongTheRod() {
    constexpr float kSpacing = 0.35f;
    constexpr int kRowPoints = 40, kDropPoints = 10;
    const Vector3 down{0, -1, 0};
    LevelDataContainer level{.StopperRadius = 0.9f, .TubeRadius = 0.35f, .Size = 20};
    Vector3 point{-kRowPoints * kSpacing / 2, 8, 0}, heading = kRight;
    level.StopperPosition = point - heading * 0.7f;
    while (level.Rings.size() < belvex::kMostRings) {
        for (int i = 0; i < kRowPoints + kDropPoints; ++i) {
            const bool isDrop = i >= kRowPoints;
            if (!isDrop && i % 2 == 1 && level.Rings.size() < belvex::kMostRings) {
                level.Rings.push_back({point, heading, 1.1f, 0.25f});
            }
            level.TubePoints.push_back(point);
            point += (isDrop ? down : heading) * kSpacing;
        }
        heading = -heading;
    }
    level.EndPointPosition = point + down * 0.5f;
    return level;
}

// The longest and thickest rod that may be, to and fro in rows across the near side of the smallest field that the
// camera frames, where it comes closest and the rod covers the most of the screen; with as many rings as the field may
// hold, as big as may be, on one spot of the rod. In a real window this was the dearest of the levels tried; in a
// larger field, with more rings and a longer rod, it cost about the same.
LevelDataContainer RodBeforeTheCamera() {
    LevelDataContainer level = RingsOnOneSpot();
    level.TubePoints.clear();
    level.TubeRadius = belvex::kMostTubeRadius;
    for (belvex::RingData& ring : level.Rings) {
        ring.RadiusBig = belvex::kMostRingRadius;
        ring.RadiusSmall = belvex::kMostRingTubeRadius;
    }
    const float size = level.Size = belvex::FieldSize(0);
    level.Rings.resize(belvex::MostRings(size));
    // Every point lies within the field: 0.8 of its Size in front of the centre, and up to 0.4 of it to either side.
    const float depth = -0.8f * size, side = 0.4f * size;
    constexpr int kRows = 12;
    // Short of the bound by what the reader's sum of the stretches may round up.
    const float kLength = belvex::MostRodLength(size) * 0.9999f;
    float length = 0;
    const auto goTo = [&](float x, float y) {
        const Vector3 to(x, y, depth);
        if (level.TubePoints.empty()) return level.TubePoints.push_back(to);
        const Vector3 from = level.TubePoints.back();
        const float stretch = std::min(glm::distance(from, to), kLength - length);
        level.TubePoints.push_back(from + glm::normalize(to - from) * stretch);
        length += stretch;
    };
    for (int row = 0; length < kLength; ++row) {
        const float y = side * (2 * static_cast<float>(row % kRows) / (kRows - 1) - 1);
        const float x = row % 2 == 0 ? side : -side;
        goTo(-x, y);
        goTo(x, y);
    }
    // On the rod, against its stopper, where they are in view when the frame is drawn.
    const Vector3 start = level.TubePoints[0], along = glm::normalize(level.TubePoints[1] - start);
    level.StopperPosition = start - along * 0.7f;
    for (belvex::RingData& ring : level.Rings) {
        ring.Position = start + along;
        ring.Normal = along;
    }
    return level;
}

enum Case { kFir, kTrombone, kOnOneSpot, kSpread, kBeforeTheCamera };

LevelDataContainer LevelOf(Case which) {
    switch (which) {
        case kFir: return belvex::LoadLevel("fir");
        case kTrombone: return belvex::LoadLevel("trombone");
        case kOnOneSpot: return RingsOnOneSpot();
        case kSpread: return RingsSpreadAlongTheRod();
        case kBeforeTheCamera: return RodBeforeTheCamera();
    }
    return {};
}

constexpr const char* kCaseNames[] = {"fir", "trombone", "on one spot", "spread", "before the camera"};

// Rocks the rod by 40 degrees each way, at about the pace of a player's drag.
void PhysicsStepAtBounds(benchmark::State& state) {
    test::EngineHarness harness;
    test::RodRig rig(LevelOf(static_cast<Case>(state.range(0))));
    std::vector<double> times;
    for (auto _ : state) {
        const double start = bench::ThreadMicroseconds();
        rig.Step(40 * std::sin(static_cast<float>(times.size()) * engine::Clock::kFixedDeltaTime * 2));
        times.push_back(bench::ThreadMicroseconds() - start);
    }
    state.counters["longest_us"] = *std::ranges::max_element(times);
    bench::ReportPercentiles(state, std::move(times));
    state.SetLabel(kCaseNames[state.range(0)]);
}
BENCHMARK(PhysicsStepAtBounds)->DenseRange(kFir, kBeforeTheCamera)->Iterations(250)->Unit(benchmark::kMillisecond);

engine::Json ToJson(Vector3 vector) {
    return engine::Json::Object{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

std::string ToText(const LevelDataContainer& level) {
    engine::Json::Array points, rings;
    for (const Vector3 point : level.TubePoints) points.push_back(ToJson(point));
    for (const belvex::RingData& ring : level.Rings) {
        rings.push_back(engine::Json::Object{{"Position", ToJson(ring.Position)},
                                             {"Normal", ToJson(ring.Normal)},
                                             {"RadiusBig", ring.RadiusBig},
                                             {"RadiusSmall", ring.RadiusSmall}});
    }
    return engine::Json(engine::Json::Object{{"EndPointPosition", ToJson(level.EndPointPosition)},
                                             {"RotationAnchor", ToJson(level.RotationAnchor)},
                                             {"StopperPosition", ToJson(level.StopperPosition)},
                                             {"StopperRadius", level.StopperRadius},
                                             {"TubePoints", std::move(points)},
                                             {"TubeRadius", level.TubeRadius},
                                             {"Size", level.Size},
                                             {"Center", ToJson(level.Center)},
                                             {"Rings", std::move(rings)}})
        .Write();
}

// A frame of the level behind the main menu, a second after it has started, in the heaviest ring skin. As in DrawSkin,
// reading the screen back is what waits for the rasteriser.
void DrawAtBounds(benchmark::State& state) {
    test::AppHarness app;
    app.WriteAsset("Belvex/measured.json", ToText(LevelOf(static_cast<Case>(state.range(0)))));
    app.WriteAsset("Belvex/_names.json", R"({"LevelNames": ["measured"]})");
    app.Start();
    belvex::LoadLevel("measured");  // throws, should the reader refuse it
    app.Game().GetEntityWithSkinSelected("Ring")->ReplaceSkinSelected("Ring", "Doughnut");
    app.Advance(1.2f);
    engine::Renderer& renderer = engine::Renderer::Instance();
    renderer.CaptureScreen();
    for (auto _ : state) renderer.CaptureScreen();
    state.SetLabel(kCaseNames[state.range(0)]);
}
BENCHMARK(DrawAtBounds)
    ->DenseRange(kFir, kBeforeTheCamera)
    ->Iterations(40)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
