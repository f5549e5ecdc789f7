#include "games/belvex/field/floor_look.h"

#include "engine/math/math.h"
#include "games/belvex/mesh/mesh_generator.h"
#include "games/belvex/physics/physical_setup.h"

namespace halvane::belvex {
namespace {

constexpr Color kTable = Color::Hex(0x5F78FF);

// The funnel's second texture coordinate runs from the lip to the rim.
constexpr float kLipRadius = kHoleRadius + MeshGenerator::kLipSize;
constexpr int kFloorRows = 512;

struct LiningEdge {
    float Radius, Height;
    Color Paint;
};

// From the foot of the shaft outwards, just inside and above the funnel. An edge given twice is a sharp change.
constexpr LiningEdge kLining[] = {
    {2.95f, -5.00f, Color::Hex(0x14152B)},
    {2.95f, -1.90f, Color::Hex(0x14152B)},
    {2.95f, -0.30f, Color::Hex(0x3B3D73)},
    {2.95f, -0.30f, Color::Hex(0xC9C6E4)},
    {3.27f, 0.03f, Color::Hex(0xF1EFFB)},
    {3.27f, 0.03f, kWhite},
    {3.95f, 0.03f, kWhite},
    {3.95f, 0.03f, Color::Hex(0x9AA3E8)},
    {4.02f, -0.01f, Color::Hex(0x9AA3E8)},
};
constexpr int kLiningSides = 64;

// How much of the table's colour lies over the background at that distance from the hole's axis.
float TableShare(float radius) {
    const auto band = [&](float from, float to) { return Clamp01((radius - from) * 8) * Clamp01((to - radius) * 8); };
    const float haze = 1 - glm::smoothstep(4.0f, kFloorRadius, radius);
    return Lerp(0.13f, 0.26f, haze * haze) + 0.12f * band(0, 5.6f) + 0.06f * band(0, 7.6f);
}

}  // namespace

engine::MaterialPtr MakeFloorMaterial(Color background) {
    auto texture = std::make_shared<engine::Texture>(1, kFloorRows);
    for (int row = 0; row < kFloorRows; ++row) {
        const float radius = Lerp(kLipRadius, kFloorRadius, static_cast<float>(row) / kFloorRows);
        texture->Set(0, row, engine::Pixel::From(Lerp(background, kTable, TableShare(radius)).WithAlpha(1)));
    }
    auto material = std::make_shared<engine::Material>();
    material->BaseMap = std::move(texture);
    material->Tiling.y = 0.99f;  // or the first row would come round again at the rim
    material->Unlit = true;
    return material;
}

engine::Mesh MakeHoleLining() {
    engine::Mesh mesh;
    for (const LiningEdge& edge : kLining) {
        const int top = static_cast<int>(mesh.Vertices.size()), base = top - kLiningSides;
        for (int side = 0; side < kLiningSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kLiningSides;
            mesh.Vertices.emplace_back(edge.Radius * std::cos(angle), edge.Height, -edge.Radius * std::sin(angle));
            mesh.Colors.push_back(edge.Paint);
            if (base < 0) continue;
            const int next = (side + 1) % kLiningSides;
            mesh.Triangles.insert(mesh.Triangles.end(),
                                  {base + next, base + side, top + side, top + next, base + next, top + side});
        }
    }
    return mesh;
}

}  // namespace halvane::belvex
