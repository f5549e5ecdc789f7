/*
 * Checks conversions between rotations, angles and directions, including the awkward cases.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    for (const Vector3 angles : {Vector3(0, 0, 350), Vector3(20, 130, 45), Vector3(300, 10, 200), Vector3(90, 40, 0)}) {
        const Quaternion rotation = FromEuler(angles);
        // Compares rotations, not angles, since several triples can mean the same turn, as at a
        // pitch of 90. A quaternion and its negative are equal too, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5);
    }
}

TEST(Math, LookRotationFacesAnyDirection) {
    // Straight up and down are the hard cases, being parallel to the usual up vector.
    for (const Vector3 direction : {kRight, kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5);
    }
}

}  // namespace
}  // namespace halvane
