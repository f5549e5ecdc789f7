/*
 * Pins down the conventions of the math, colour and layer helpers with small worked numbers: which
 * way a turn goes, where a rectangle starts, and what becomes of empty or out-of-range input. The
 * tests share no state.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "util/colors.h"
#include "util/layers.h"
#include "util/math/bounds.h"

namespace halvane {
namespace {

using test::IsNear;

TEST(VectorsTest, TurnsAndMirrorsTheRightWay) {
    EXPECT_THAT(Rotate({2, 1}, 90), IsNear(Vector2(-1, 2)));
    EXPECT_EQ(RotateCW(Vector2Int(2, 1)), Vector2Int(1, -2));
    EXPECT_THAT(ToRotation({90, 90}) * kRight, IsNear(-kUp));
    EXPECT_EQ(XZ(SetZ(ZY({1, 2}, 3), 7)), Vector2(3, 7));
    // The largest component by magnitude, returned without its sign.
    EXPECT_EQ(Max({1, -7, 3}), 7);

    std::vector<Vector2> points{{3, 2}};
    // (3, 2) becomes (3 - 1, 5 - 2) = (2, 3), which Scale then doubles.
    MirrorVertical(points, {1, 5});
    Scale(points, 2);
    EXPECT_EQ(points[0], Vector2(4, 6));
}

TEST(BoundsTest, MeasuresSetsOfPoints) {
    const std::vector<Vector3> line{{0, 0, 0}, {-3, 4, 0}, {-3, 4, 12}};
    EXPECT_EQ(GetTotalLength(line), 17);
    EXPECT_EQ(GetBounds(line), (Bounds{{-1.5f, 2, 6}, {3, 4, 12}}));
    // Seen from above, x runs from -3 to 1 and z from -1 to 12.
    EXPECT_EQ(ToRectXZ(GetBounds(std::vector{GetBounds(line), Bounds{{}, Vector3(2)}})), (Rect{{-3, -1}, {4, 13}}));
    // The padding is a total for each axis, so half of it goes to either side.
    EXPECT_EQ(AddPadding({{0, 0}, {10, 4}}, 2), (Rect{{-1, -1}, {12, 6}}));

    const std::vector<Vector2Int> cells{{-1, -4}, {-2, -3}};
    // Both cells are negative, so a maximum that started from zero would show up here.
    EXPECT_EQ(GetBounds(cells).Max, Vector2Int(-1, -3));
    EXPECT_EQ(GetCenter(cells), Vector2(-1.5f, -3.5f));
}

TEST(BoundsTest, NoPointsHaveInsideOutBoundsAndNoLength) {
    EXPECT_EQ(GetBounds(std::vector<Vector2>()).Size.x, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(GetCenter(std::vector<Vector3>()), Vector3(0));
    EXPECT_THROW(GetTotalLength({}), std::invalid_argument);
}

TEST(ColorsTest, DesaturatesAndMarksUp) {
    EXPECT_EQ(Saturation({1, 0, 0, 0.5f}, 0), (Color{0.3f, 0.3f, 0.3f, 0.5f}));
    EXPECT_EQ(Yellow("sun"), "<color=#FFEB04>sun</color>");
    // Channels are clamped to 0..1, and 0.5 * 255 = 127.5 rounds up to 80 in hexadecimal.
    EXPECT_EQ(Colorize("", {0.5f, -1, 2}), "<color=#8000FF></color>");
}

TEST(LayersTest, AllThirtyTwoLayersCountAndNoOthers) {
    EXPECT_TRUE(ContainsLayer(SingleLayer(31).Mask(), 31));
    EXPECT_FALSE(ContainsLayer(0x7fffffff, 31));
    SingleLayer layer(3);
    // An index past 31 is ignored, so the mask stays 1 << 3.
    layer.SetLayerIndex(40);
    EXPECT_EQ(layer.Mask(), 8u);
}

}  // namespace
}  // namespace halvane
