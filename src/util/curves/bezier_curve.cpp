/*
 * Evaluates the curve in the node's space and takes the result to the world.
 */
#include "util/curves/bezier_curve.h"

#include "util/curves/bezier.h"

namespace halvane {

Vector3 BezierCurve::GetPoint(float t) const {
    return GetNode().TransformPoint(Bezier::GetPoint(Points[0], Points[1], Points[2], Points[3], t));
}

Vector3 BezierCurve::GetTangent(float t) const {
    // The w of 0 keeps the node's translation out.
    return GetNode().LocalToWorld() * Vector4(Bezier::GetTangent(Points[0], Points[1], Points[2], Points[3], t), 0);
}

}  // namespace halvane
