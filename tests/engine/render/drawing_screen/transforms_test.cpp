/*
 * Checks ReadTransform from both sides. One table pairs texts with the six matrix numbers they
 * must give, another pairs texts with a fragment of the Refusal they must raise. The numbers run
 * column by column, so the last two are the shift.
 */
#include "engine/render/drawing_screen/transforms.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

// In "translate(1,2) scale(2)" a point is scaled before it moves, so the shift stays 1, 2. The
// other way round, the shift is scaled too and becomes 2, 4.
TEST(DrawingTransformsTest, ReadsEachStepAndAppliesTheLastFirst) {
    const std::pair<std::string_view, std::array<double, 6>> cases[] = {
        {"", {1, 0, 0, 1, 0, 0}},
        {"translate(1)", {1, 0, 0, 1, 1, 0}},
        {"scale(2 3)", {2, 0, 0, 3, 0, 0}},
        {"rotate(90)", {0, 1, -1, 0, 0, 0}},
        {"rotate(90 1 1)", {0, 1, -1, 0, 2, 0}},
        {"skewX(45)", {1, 0, 1, 1, 0, 0}},
        {"skewY(45)", {1, 1, 0, 1, 0, 0}},
        {"matrix(1,2,3,4,5,6)", {1, 2, 3, 4, 5, 6}},
        {"translate(1,2) scale(2)", {2, 0, 0, 2, 1, 2}},
        {"scale(2),translate(1 2)", {2, 0, 0, 2, 2, 4}},
    };
    for (const auto& [text, m] : cases) {
        // Sines and cosines of 90 degrees are not exact in doubles, so equality would fail.
        const auto near = [](double value) { return DoubleNear(value, 1e-12); };
        EXPECT_THAT(ReadTransform(text).m,
                    ElementsAre(near(m[0]), near(m[1]), near(m[2]), near(m[3]), near(m[4]), near(m[5])))
            << text;
    }
    EXPECT_EQ(ReadTransform("translate(1 -2.5) scale(2)").Written(), "matrix(2 0 0 2 1 -2.5)");
    // 5 is the root of 3*3 + 4*4, not the larger factor.
    EXPECT_EQ(ReadTransform("scale(3 4)").Stretch(), 5);
}

TEST(DrawingTransformsTest, RefusesWhatItCannotRead) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"rotate(1 2)", "rotate in the transform \"rotate(1 2)\" takes other numbers"},
        {"matrix(1 2 3 4 5)", "matrix in the transform"},
        {"matrix(1 2 3 4 5 6 7)", "cannot be read"},
        {"spin(1)", "cannot be read"},
        {"translate 1", "cannot be read"},
        {"translate(a)", "the transform cannot be read at \"a)\""},
        {"translate(1", "the transform cannot be read"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { ReadTransform(text); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason))) << text;
    }
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
