/*
 * Builds a tube, a torus and a funnel and checks them by geometry: vertex counts, distances,
 * normals and, for the two closed shapes, the enclosed volume.
 */
#include "games/belvex/mesh/mesh_generator.h"

#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace halvane::belvex {
namespace {

// Positive only when the mesh is closed with its fronts outwards, which drawing and collisions both rely on.
float Volume(const engine::Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles.size(); i += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices.at(mesh.Triangles[i + index]); };
        // Signed volume of the tetrahedron between the origin and the triangle. In a closed mesh
        // the surplus cancels out, so the origin may lie outside.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshGeneratorTest, TubeIsClosedAndFacesOutwards) {
    const std::vector<Vector3> points{{1, 2, 0}, {4, 6, 0}};
    const engine::Mesh tube = MeshGenerator::GetTubeMesh(points, 0.5f);
    EXPECT_EQ(tube.Vertices.size(), 48u);
    EXPECT_EQ(tube.Triangles.size(), 48u * 3);
    // A regular twelve-sided section has an area of 3 * r * r, here 0.75, and the length is
    // hypot(3, 4) = 5, which gives 3.75.
    EXPECT_NEAR(Volume(tube), 3 * 0.25f * 5, 0.03f);
    EXPECT_GT(glm::dot(tube.Normals.back(), points[1] - points[0]), 4.99f);
}

TEST(MeshGeneratorTest, TorusLiesAcrossItsNormalWithinItsOuterRadius) {
    const engine::Mesh torus = MeshGenerator::GetTorus(kRight, 2, 0.5f, 30, 10);
    ASSERT_EQ(torus.Vertices.size(), 300u);
    for (const Vector3 vertex : torus.Vertices) {
        EXPECT_NEAR(std::hypot(std::hypot(vertex.y, vertex.z) - 1.5f, vertex.x), 0.5f, 1e-4f);
    }
    // The smooth torus holds about 7.40; flat facets cut inside it, hence the wide tolerance.
    EXPECT_NEAR(Volume(torus), 2 * kPi * 1.5f * kPi * 0.25f, 0.6f);
}

TEST(MeshGeneratorTest, FunnelFacesIntoItsShaftAndUpFromItsFloor) {
    const engine::Mesh funnel = MeshGenerator::GetFunnel(kUp, {3, 5}, {60, 0}, 40);
    ASSERT_EQ(funnel.Vertices.size(), 160u);
    // Four circles of 40 vertices: 90 is 80 + 10, a quarter of the way round the third.
    EXPECT_LT(glm::distance(funnel.Vertices[90], Vector3(0, 5, -3.3f)), 1e-4f);
    EXPECT_EQ(funnel.Uvs[130], Vector2(0.25f, 1));
    EXPECT_LT(funnel.Normals[0].x, -0.99f);
    EXPECT_GT(funnel.Normals[120].y, 0.99f);
}

}  // namespace
}  // namespace halvane::belvex
