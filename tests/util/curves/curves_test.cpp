/*
 * Checks points, tangents, handles, lengths and tweens of Bezier curves against values worked out
 * by hand. The fixture's spline starts as one curve from (0, 0, 0) to (3, 0, 0), and AddCurve
 * continues it to (6, 0, 0). Spline points are local to the holder node, whose position and scale
 * come in when world values are asked for.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/engine_harness.h"
#include "support/matchers.h"
#include "util/curves/bezier.h"
#include "util/curves/bezier_curve.h"
#include "util/curves/bezier_spline.h"
#include "util/curves/bezier_tweens.h"

namespace halvane {
namespace {

using test::IsNear;

struct CurvesTest : testing::Test {
    // Declared first because the node below is created in the scene when the fixture is
    // constructed.
    test::EngineHarness Harness;
    engine::Node& Holder = engine::Scene::Instance().CreateNode("Holder");
    BezierSpline& Spline = Holder.Add<BezierSpline>();
};

TEST(BezierTest, ClampsAllButTheQuadraticTangent) {
    EXPECT_EQ(Bezier::GetPoint(1.0f, 2.0f, 4.0f, 8.0f, -0.5f), 1);
    // (1 + 3 * 2 + 3 * 4 + 8) / 8 = 3.375.
    EXPECT_EQ(Bezier::GetPoint(1.0f, 2.0f, 4.0f, 8.0f, 0.5f), 3.375f);
    EXPECT_EQ(Bezier::GetPoint(1.0f, 2.0f, 4.0f, 2), 4);
    EXPECT_EQ(Bezier::GetTangent(1.0f, 2.0f, 4.0f, 8.0f, 2), 12);
    // At 2 the unclamped tangent is 2 * (-1 * 1 + 2 * 2) = 6; clamped to 1 it would be 4.
    EXPECT_EQ(Bezier::GetTangent(1.0f, 2.0f, 4.0f, 2), 6);
}

TEST_F(CurvesTest, PointsAndTangentsFollowTheNode) {
    Holder.SetPosition({10, 0, 0});
    Holder.SetLocalScale(Vector3(2));
    const BezierCurve& curve = Holder.Add<BezierCurve>();
    EXPECT_THAT(curve.GetPoint(0.5f), IsNear(Vector3(13, 1.5f, 0)));
    // A tangent is scaled by the node but not moved: (3, 3, 0) becomes (6, 6, 0).
    EXPECT_THAT(curve.GetTangent(0), IsNear(Vector3(6, 6, 0)));

    Spline.AddCurve();
    // With two curves each takes half of the range, so 0.75 is the middle of the second.
    EXPECT_THAT(Spline.GetLocalPoint(0.75f), IsNear(Vector3(4.5f, 0.75f, 0)));
    EXPECT_THAT(Spline.GetGlobalPoint(1), IsNear(Vector3(22, 0, 0)));
    EXPECT_THAT(Spline.GetTangent(1), IsNear(Vector3(6, -6, 0)));
    EXPECT_THAT(Spline.GetBinormal(kForward, Spline.GetNormal(kForward)), IsNear(kRight));
    Spline.RemoveCurve();
    // The last remaining curve cannot be removed.
    EXPECT_THROW(Spline.RemoveCurve(), std::logic_error);
}

TEST_F(CurvesTest, HandlesFollowTheirEndPointAndEachOther) {
    Spline.AddCurve();
    Spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    Spline.SetControlPoint(2, {3, 2, 0});
    // The handle is (0, 2, 0) away from the joint at (3, 0, 0), so its mirror image lies at (3,
    // -2, 0).
    EXPECT_THAT(Spline.GetControlPoint(4), IsNear(Vector3(3, -2, 0)));

    // Point 4 is a handle of the joint at 3, and setting the mode there changes it for the joint.
    Spline.SetControlPointMode(4, BezierControlPointMode::Aligned);
    Spline.SetControlPoint(4, {8, 0, 0});
    // Aligned handles share a line but keep their own lengths: point 2 turns to the opposite side
    // and stays 2 away.
    EXPECT_THAT(Spline.GetControlPoint(2), IsNear(Vector3(1, 0, 0)));

    // Moving the joint by (0, 1, 0) takes both handles along.
    Spline.SetControlPoint(3, {3, 1, 0});
    EXPECT_THAT(Spline.GetControlPoint(2), IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(Spline.GetControlPoint(4), IsNear(Vector3(8, 1, 0)));
}

TEST_F(CurvesTest, MeasuresInThePlane) {
    // The handles bulge in z alone and x runs evenly from 0 to 3, so the length is 3 as long as z
    // is left out.
    Spline.SetControlPoint(1, {1, 0, 5});
    Spline.SetControlPoint(2, {2, 0, -5});
    Spline.VertexPathMinDistance = 0.7f;
    Spline.CalculateSplineLength(10);
    Spline.CalculateVertexPath();
    EXPECT_NEAR(Spline.SplineLength(), 3, 1e-4f);
    EXPECT_NEAR(Spline.GetTForDistance(1.35f), 0.45f, 1e-4f);
    EXPECT_EQ(Spline.GetTForDistance(4), 1);
    // Distances past the end stop at 1, but negative ones are not clamped to 0.
    EXPECT_LT(Spline.GetTForDistance(-1), 0);
    // The next step, 3.5, would lie beyond the length of 3.
    EXPECT_THAT(Spline.QuantizedDistances(),
                testing::Pointwise(testing::FloatNear(1e-4f), {0.0f, 0.7f, 1.4f, 2.1f, 2.8f}));
}

TEST_F(CurvesTest, TweensMoveInTheWorldOrInTheParent) {
    Holder.SetPosition({10, 0, 0});
    engine::Node& child = Holder.AddChild("Child");
    // Half of the 2 seconds is half of the way with this symmetric ease, and the position is the
    // world's, whatever the parent's.
    DOBezierMove(child, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 2).SetEase(EaseFactory::EaseAttackDecay(0.25f, 0.25f)).Seek(1);
    EXPECT_THAT(child.Position(), IsNear(Vector3(1, 1, 0)));
    DOLocalBezierMove(child, kUp, kUp, kUp, kRight, 1).Complete();
    // The local end (1, 0, 0) is added to the parent's 10.
    EXPECT_THAT(child.Position(), IsNear(Vector3(11, 0, 0)));
}

TEST(EaseFactoryTest, AttackAndDecayMeetTheLinearMiddle) {
    const auto ease = EaseFactory::EaseAttackDecay(0.25f, 0.25f);
    // The attack is cubic, 0.125 * (4 * 0.125)^3 = 0.015625, and joins the middle, which climbs
    // from 0.125 to 0.875.
    for (const auto& [time, progress] : {std::pair{0.125f, 0.015625f}, {0.25f, 0.125f}, {0.75f, 0.875f}, {1, 1}}) {
        EXPECT_NEAR(ease(time), progress, 1e-5f);
    }
    // Spans of zero length must still give exact ends and not divide by zero.
    EXPECT_EQ(EaseFactory::EaseAttackDecay(0, 0)(0), 0);
    EXPECT_EQ(EaseFactory::EaseAttackDecay(0, 0)(1), 1);
    // Attack and decay together may not exceed the whole time: 0.6 + 0.5 = 1.1.
    EXPECT_THROW(EaseFactory::EaseAttackDecay(0.6f, 0.5f), std::invalid_argument);
}

}  // namespace
}  // namespace halvane
