#include "engine/physics/triangle_tree.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace halvane::engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

void AddTriangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c) {
    const int first = static_cast<int>(mesh.Vertices.size());
    mesh.Vertices.insert(mesh.Vertices.end(), {a, b, c});
    mesh.Triangles.insert(mesh.Triangles.end(), {first, first + 1, first + 2});
}

// `count` triangles in the plane y = 0, facing up, one after another along x.
Mesh Strip(int count) {
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        const float x = 2.0f * static_cast<float>(i);
        AddTriangle(mesh, {x, 0, 0}, {x, 0, 1}, {x + 1, 0, 0});
    }
    return mesh;
}

// Most of these trees have branches with empty places, which once led back to the root: a search that reached one,
// from far off or without a limit, went round for ever.
TEST(TriangleTreeTest, EverySearchEndsWithTheNearestFace) {
    const Vector3 above{0.5f, 3, 0.2f};
    for (const int count : {1, 3, 5, 17, 70}) {
        const TriangleTree tree(Strip(count));
        const auto near = tree.DistanceTo(above, kInfinity);
        ASSERT_TRUE(near) << count;
        EXPECT_FLOAT_EQ(near->Distance, 3) << count;
        EXPECT_EQ(near->Normal, kUp) << count;

        const Vector3 far(1e15f);
        const auto found = tree.DistanceTo(far, kInfinity);
        ASSERT_TRUE(found) << count;
        EXPECT_NEAR(found->Distance / glm::length(far), 1, 1e-5) << count;
        EXPECT_FALSE(tree.DistanceTo(Vector3(1e19f), 1e19f)) << count;
    }
}

}  // namespace
}  // namespace halvane::engine
