// Every shipped level, tried on the physics alone.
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

// Whether every ring ends up in the hole when the rod is turned at up to `speed` degrees a second.
bool Pour(const LevelDataContainer& level, Pouring::Style style, float speed) {
    // Declared before the rig so that it is destroyed after it.
    test::EngineHarness harness;
    RodRig rig(level);
    const Pouring pouring(level, style);
    // Gives up after 40 simulated seconds, or once the rod has been empty for 2, which leaves the
    // last rings time to fall into the hole. Meanwhile TargetAngle is still called, with an empty
    // list.
    for (float time = 0, sinceEmpty = 0; time < 40 && sinceEmpty < 2; time += kStep) {
        std::vector<Vector3> onRod;
        for (const RodRig::Ring* ring : rig.Rings()) {
            if (!ring->IsOffTheRod) onRod.push_back(ring->GetNode().LocalPosition());
        }
        if (onRod.empty()) sinceEmpty += kStep;
        // Moves towards the wanted angle by at most speed * kStep degrees, so a distant target is
        // approached over many steps.
        rig.Step(rig.Angle() + std::clamp(pouring.TargetAngle(onRod) - rig.Angle(), -speed * kStep, speed * kStep));
        if (rig.SolvedCount() == std::ssize(level.Rings)) return true;
    }
    return false;
}

// The levels are returned by value and outlive this harness, which is gone before a test creates
// its own.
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
            // The rod is held at angle 0, so world positions can be compared with those in the
            // level file. This relies on the rig keeping the rings in the file's order.
            EXPECT_LT(glm::distance(ring.GetNode().Position(), level.Rings[i].Position), level.Rings[i].RadiusBig)
                << name << ", ring " << i;
        }
    }
}

bool CanBePoured(const LevelDataContainer& level) {
    // Two speeds, two slopes and three aims make up to 12 pourings, and the first that succeeds
    // ends the search.
    for (const float speed : {90.0f, 180.0f}) {
        for (const float slope : {25.0f, 45.0f}) {
            for (const float aim : {0.0f, -10.0f, 10.0f}) {
                if (Pour(level, {slope, aim}, speed)) return true;
            }
        }
    }
    return false;
}

TEST(LongShippedLevelsTest, EveryRingCanBePouredIntoTheHole) {
    for (const auto& [name, level] : ShippedLevels()) EXPECT_TRUE(CanBePoured(level)) << name;
}

}  // namespace
}  // namespace halvane::belvex
