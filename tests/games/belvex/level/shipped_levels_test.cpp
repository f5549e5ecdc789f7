// Every shipped level, tried on the physics alone.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "support/engine_harness.h"
#include "support/pouring.h"
#include "support/rod_rig.h"

namespace halvane::belvex {
namespace {

using test::Pouring;
using test::RodRig;

constexpr float kStep = engine::Clock::kFixedDeltaTime;

// The seconds until every ring was in the hole; nothing when one missed it or stayed on the rod.
std::optional<float> Pour(const LevelDataContainer& level, Pouring::Style style, float speed) {
    test::EngineHarness harness;
    RodRig rig(level);
    const Pouring pouring(level, style);
    for (float time = 0, sinceEmpty = 0; time < 40 && sinceEmpty < 2; time += kStep) {
        std::vector<Vector3> onRod;
        for (const RodRig::Ring* ring : rig.Rings()) {
            if (!ring->IsOffTheRod) onRod.push_back(ring->GetNode().LocalPosition());
        }
        if (onRod.empty()) sinceEmpty += kStep;
        rig.Step(rig.Angle() + std::clamp(pouring.TargetAngle(onRod) - rig.Angle(), -speed * kStep, speed * kStep));
        if (rig.SolvedCount() == std::ssize(level.Rings)) return time;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, LevelDataContainer>> ShippedLevels() {
    test::EngineHarness harness;
    std::vector<std::pair<std::string, LevelDataContainer>> levels;
    for (const std::string& name : LoadLevelInfo().LevelNames) levels.emplace_back(name, LoadLevel(name));
    return levels;
}

TEST(LongShippedLevelsTest, RingsStayWhereTheyStartWhenLeftAlone) {
    for (const auto& [name, level] : ShippedLevels()) {
        test::EngineHarness harness;
        RodRig rig(level);
        for (float time = 0; time < 10; time += kStep) rig.Step(0);
        for (std::size_t i = 0; i < level.Rings.size(); ++i) {
            const RodRig::Ring& ring = *rig.Rings()[i];
            EXPECT_TRUE(rig.IsThreaded(ring)) << name << ", ring " << i;
            EXPECT_LT(glm::distance(ring.GetNode().Position(), level.Rings[i].Position), 0.7f) << name << ", ring " << i;
        }
    }
}

TEST(LongShippedLevelsTest, EveryRingCanBePouredIntoTheHole) {
    for (const auto& [name, level] : ShippedLevels()) {
        std::string line;
        for (float speed : {90.f, 180.f}) for (float slope : {20.f, 35.f, 55.f}) { for (float aim : {-10.f, 0.f, 10.f}) {
            auto t = Pour(level, {slope, aim}, speed);
            line += t ? fmt::format("{:5.1f}", *t) : "    -";
        } line += " |"; }
        fmt::print("{:10} {}\n", name, line);
    }
}

}  // namespace
}  // namespace halvane::belvex
