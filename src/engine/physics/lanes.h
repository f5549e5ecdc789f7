// Arithmetic on four values at once, which the compiler maps to the processor's vector instructions.
#pragma once

#include "engine/math/types.h"

namespace halvane::engine {

inline constexpr int kLanes = 4;

// Operators work lane by lane, and take a plain float for all four. A comparison gives a LaneMask.
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using LaneMask = int __attribute__((vector_size(kLanes * sizeof(int))));

inline Lanes Spread(float value) {
    return Lanes{value, value, value, value};
}

inline Lanes Clamp(Lanes value, Lanes least, Lanes most) {
    value = value > least ? value : least;
    return value < most ? value : most;
}

inline bool Any(LaneMask mask) {
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

inline int LeastLane(Lanes values) {
    const int low = values[1] < values[0], high = 2 + (values[3] < values[2]);
    return low + (values[high] < values[low]) * (high - low);
}

struct VectorLanes {
    Lanes X{}, Y{}, Z{};

    Vector3 Get(int lane) const { return {X[lane], Y[lane], Z[lane]}; }
    void Set(int lane, Vector3 vector) { X[lane] = vector.x, Y[lane] = vector.y, Z[lane] = vector.z; }
    VectorLanes operator-(const VectorLanes& other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    VectorLanes operator*(Lanes factor) const { return {X * factor, Y * factor, Z * factor}; }
};

inline VectorLanes Spread(Vector3 vector) {
    return {Spread(vector.x), Spread(vector.y), Spread(vector.z)};
}

inline Lanes Dot(const VectorLanes& a, const VectorLanes& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

inline VectorLanes Select(LaneMask mask, const VectorLanes& a, const VectorLanes& b) {
    return {mask ? a.X : b.X, mask ? a.Y : b.Y, mask ? a.Z : b.Z};
}

}  // namespace halvane::engine
