// Quadratic and cubic Bezier curves of floats and vectors. All but the quadratic tangent clamp t to 0..1.
#pragma once

#include "engine/math/math.h"

namespace halvane::Bezier {

template <class T>
T GetPoint(T p0, T p1, T p2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

template <class T>
T GetTangent(T p0, T p1, T p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

template <class T>
T GetPoint(T p0, T p1, T p2, T p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

template <class T>
T GetTangent(T p0, T p1, T p2, T p3, float t) {
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace halvane::Bezier
