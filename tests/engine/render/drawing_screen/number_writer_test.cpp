#include "engine/render/drawing_screen/number_writer.h"

#include <gtest/gtest.h>

namespace halvane::engine::drawing_screen {
namespace {

// As the rasteriser reads single precision, without an exponent, which it may not read back.
TEST(DrawingNumberWriterTest, WritesSinglePrecisionWithoutAnExponent) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"},
        {1e-10, "0"},
        {-3, "-3"},
        {1.5, "1.5"},
        {0.1, "0.100000001"},
        {1e-7, "0.0000001"},
        {100'000, "100000"},
        {12345.678, "12345.6777"},
    };
    for (const auto& [value, written] : cases) EXPECT_EQ(WriteNumber(value), written) << value;
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
