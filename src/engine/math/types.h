// The value types of space and colour. Space is left-handed: x right, y up, z away from the viewer.
#pragma once

#include <cstdint>

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

namespace halvane {

// GLM leaves these uninitialised unless they are given braces: write `Vector3 position{};`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

// sRGB channels from 0 to 1, with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Position is the corner with the smallest coordinates.
struct Rect {
    Vector2 Position{};
    Vector2 Size{};

    Vector2 Min() const { return Position; }
    Vector2 Max() const { return Position + Size; }
    Vector2 Center() const { return Position + Size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= Position.x && point.y >= Position.y && point.x < Max().x && point.y < Max().y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box.
struct Bounds {
    Vector3 Center{};
    Vector3 Size{};

    Vector3 Min() const { return Center - Size * 0.5f; }
    Vector3 Max() const { return Center + Size * 0.5f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace halvane
