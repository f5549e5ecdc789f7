// Interpolation and rotations. Angles are degrees.
#pragma once

#include <algorithm>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/types.h"

namespace halvane {

inline constexpr float kPi = std::numbers::pi_v<float>;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// A positive turn about z takes x towards y: counter-clockwise on the screen.
Quaternion AngleAxis(float degrees, Vector3 axis);

// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

// The angles, each in [0, 360), that FromEuler turns into this rotation.
Vector3 ToEuler(Quaternion rotation);

// Takes z to `forward`, and y as close to `up` as it can. No rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

// Scales, then rotates, then moves.
Matrix4 ComposeTransform(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace halvane
