#include "engine/render/drawing_screen/cost_model.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

constexpr Affine kDoubled{{2, 0, 0, 2, 0, 0}};

TEST(DrawingCostModelTest, RefusesAPointOutOfReachWhereverTheTransformTakesIt) {
    CostModel cost({16, 16});
    cost.Cover({{0, 0}, {50'000, 50'000}}, 1, false, {});
    EXPECT_THAT(
        [&] {
            cost.Cover({{0, 0}, {50'001, 0}}, 1, false, kDoubled);
        },
        testing::ThrowsMessage<Refusal>(HasSubstr("the point (50001, 0) is drawn too far out")));
}

// The box that each shape fills, the rows that its edges cross, and more of both for a stroke.
TEST(DrawingCostModelTest, AddsUpTheWorkOfTheWholeDrawing) {
    struct Case {
        std::vector<Point> Outline;
        double StrokeWidth;
        bool IsStroked;
        int ShapesThatFit;
    };
    const std::vector<Point> square{{0, 0}, {4096, 4096}, {0, 4096}, {4096, 0}};
    const std::vector<Point> dot{{0, 0}, {1, 1}};
    const Case cases[] = {
        {square, 0, false, 3},
        {dot, 0, false, 10'000},
        {dot, 1000, true, 3},  // the miter of a wide stroke may reach all of the picture
    };
    for (const Case& given : cases) {
        CostModel cost({4096, 4096});
        const auto cover = [&] { cost.Cover(given.Outline, given.StrokeWidth, given.IsStroked, {}); };
        for (int i = 0; i < given.ShapesThatFit; ++i) cover();
        if (given.ShapesThatFit < 10'000) {
            EXPECT_THAT(cover, testing::ThrowsMessage<Refusal>(HasSubstr("too long to draw at this size")));
        }
    }
    CostModel nothing({16, 16});
    for (int i = 0; i < 100'000; ++i) nothing.Cover({}, 1, true, {});
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
