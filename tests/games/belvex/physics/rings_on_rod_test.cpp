// What the game rests on: rings stay on the rod, come to rest, and fall where they should.
#include <random>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "support/engine_harness.h"
#include "support/rod_rig.h"

namespace halvane::belvex {
namespace {

using test::RodRig;

constexpr float kStep = engine::Clock::kFixedDeltaTime;

// Holds a random speed of up to `topSpeed` degrees a second for up to a second, again and again.
void TurnAtRandom(
    RodRig& rig, unsigned seed, float topSpeed, int steps, const std::function<void()>& afterStep = [] {}) {
    std::mt19937 random(seed);
    float speed = 0;
    for (int step = 0, nextChange = 0; step < steps && !testing::Test::HasFailure(); ++step) {
        if (step == nextChange) {
            speed = std::uniform_real_distribution(-topSpeed, topSpeed)(random);
            nextChange += std::uniform_int_distribution(1, 50)(random);
        }
        rig.Step(rig.Angle() + speed * kStep);
        afterStep();
    }
}

void Hold(RodRig& rig, float seconds) {
    for (float time = 0; time < seconds; time += kStep) rig.Step(rig.Angle());
}

std::vector<Vector3> Positions(const RodRig& rig) {
    std::vector<Vector3> positions;
    for (const RodRig::Ring* ring : rig.Rings()) positions.push_back(ring->GetNode().Position());
    return positions;
}

// Two rings that have begun to pass through each other have their circles of spheres less than a radius apart.
float NearestSpheres(const engine::Node& first, const engine::Node& second) {
    const auto circle = [](const engine::Node& ring) {
        std::vector<Vector3> centers;
        for (auto* sphere : ring.GetAllInChildren<engine::SphereCollider>()) {
            centers.push_back(ring.TransformPoint(sphere->Center()));
        }
        return centers;
    };
    float nearest = 100;
    const std::vector<Vector3> others = circle(second);
    for (const Vector3 center : circle(first)) {
        for (const Vector3 other : others) nearest = std::min(nearest, glm::distance(center, other));
    }
    return nearest;
}

class LongRingsOnRodTest : public testing::TestWithParam<unsigned> {};

TEST_P(LongRingsOnRodTest, NoRingLeavesAClosedRodInAMinuteOfWildTurning) {
    test::EngineHarness harness;
    RodRig rig(test::BentRod(12));
    rig.CloseEnd();
    int step = 0;
    TurnAtRandom(rig, GetParam(), 1440, 3000, [&] {
        if (++step % 50 != 0) return;
        const auto& rings = rig.Rings();
        for (std::size_t i = 0; i < rings.size(); ++i) {
            ASSERT_TRUE(rig.IsThreaded(*rings[i])) << "ring " << i << " at step " << step;
            if (i == 0) continue;
            ASSERT_GT(NearestSpheres(rings[i - 1]->GetNode(), rings[i]->GetNode()), 0.35f) << i << " at step " << step;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongRingsOnRodTest, testing::Range(1u, 11u));

// One that got off unnoticed would keep its level open for ever.
TEST(LongRingsOnOpenRodTest, NoRingGetsOffAShippedRodWithoutTouchingItsEndTrigger) {
    test::EngineHarness harness;
    unsigned seed = 0;
    for (const std::string& name : LoadLevelInfo().LevelNames) {
        for (const float topSpeed : {300.0f, 1000.0f}) {
            harness.RestartEngine();
            RodRig rig(LoadLevel(name));
            const Vector3 tip = rig.Level().TubePoints.back();
            TurnAtRandom(rig, ++seed, topSpeed, 600);
            for (const RodRig::Ring* ring : rig.Rings()) {
                const bool atTheTip = glm::distance(ring->GetNode().LocalPosition(), tip) < 1.5f;
                EXPECT_TRUE(ring->IsOffTheRod || atTheTip || rig.IsThreaded(*ring)) << name;
            }
        }
    }
}

TEST(RingsOnRodTest, TheSameTurningGivesTheSameMotion) {
    const auto play = [] {
        test::EngineHarness harness;
        RodRig rig(test::BentRod(8));
        TurnAtRandom(rig, 1, 400, 200);
        return Positions(rig);
    };
    EXPECT_EQ(play(), play());
}

TEST(RingsOnRodTest, RingsComeToRestWithoutJitter) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        test::EngineHarness harness;
        RodRig rig(test::BentRod(12));
        rig.CloseEnd();
        TurnAtRandom(rig, seed, 300, 150);
        std::vector<Vector3> atRest;
        for (int second = 0; atRest != Positions(rig); ++second) {
            ASSERT_LT(second, 20) << "seed " << seed;
            atRest = Positions(rig);
            Hold(rig, 1);
        }

        // They rest because they are in balance, not because they were frozen on their way.
        rig.Rings()[0]->Parts.Rigidbody->WakeUp();
        Hold(rig, 0.5f);
        for (std::size_t i = 0; i < atRest.size(); ++i) {
            EXPECT_LT(glm::distance(Positions(rig)[i], atRest[i]), 0.1f) << "seed " << seed;
        }
    }
}

TEST(RingsOnRodTest, FallingRingsClearTheLipOrStayOnTheFloor) {
    test::EngineHarness harness;
    RodRig rig(test::BentRod(12));
    const float floor = 1 - rig.Level().Size;
    // Half of them land on the lip, the others far out, all from higher than any tip.
    for (int i = 0; const RodRig::Ring* ring : rig.Rings()) {
        const Vector3 outward = AngleAxis(static_cast<float>(i / 2) * 60, kUp) * kRight;
        ring->GetNode().SetPosition(outward * (i++ % 2 == 0 ? 2.6f : 12.0f) + kUp * (floor + 7));
        ring->Parts.Rigidbody->SetVelocity({0, -45, 0});
    }
    for (RodRig::Ring* ring : rig.Rings()) ring->IsOffTheRod = true;
    Hold(rig, 4);

    for (int i = 0; const RodRig::Ring* ring : rig.Rings()) {
        const Vector3 position = ring->GetNode().Position();
        const bool inHole = std::hypot(position.x, position.z) < 3;
        EXPECT_EQ(position.y < floor, inHole) << i;
        EXPECT_GT(position.y, floor - 5) << i;
        EXPECT_EQ(ring->IsSolved, i % 2 == 0) << i;
        ++i;
    }
}

}  // namespace
}  // namespace halvane::belvex
