// Also built on its own under ThreadSanitizer, so it uses nothing of the harness.
#include "util/texture_scaler.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

using engine::Pixel;
using engine::Texture;

// Red counts the columns and green the rows.
std::unique_ptr<Texture> Ramp(int width, int height, int step = 1) {
    // Channels hold 8 bits, so (size - 1) * step has to stay within 255 for the ramp not to wrap.
    // Blue and alpha are constant, which shows whether scaling leaves them alone.
    auto texture = std::make_unique<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->Set(x, y, {std::uint8_t(x * step), std::uint8_t(y * step), 7, 200});
    }
    return texture;
}

TEST(TextureScaler, PointScalingTakesTheRightPixelAlsoFarIntoALargeTexture) {
    const auto small = Ramp(4, 4);
    TextureScaler::Point(*small, 2, 8);
    EXPECT_EQ(small->Size(), Vector2(2, 8));
    // Column 1 * 4 / 2 = 2 and row 7 * 4 / 8 = 3.5, cut down to 3.
    EXPECT_EQ(small->At(1, 7), (Pixel{2, 3, 7, 200}));

    // Beyond 2^24 a float has no odd numbers.
    Texture large(4097, 4100);
    // Row 2049 of the result comes from row 4098, where this pixel has the index 4098 * 4097 + 1 =
    // 16789507. As a float that becomes 16789508, the neighbour set to 8 below.
    large.Set(1, 4098, {9, 9, 9, 9});
    large.Set(2, 4098, {8, 8, 8, 8});
    TextureScaler::Point(large, 4097, 2050);
    EXPECT_EQ(large.At(1, 2049).r, 9);
    EXPECT_EQ(large.At(2, 2049).r, 8);
}

TEST(TextureScaler, BilinearScalingBlendsNeighboursAndStaysInsideAThinSource) {
    const struct {
        glm::ivec2 From, To;
        int LastRed, LastGreen;
    } cases[] = {{{3, 3}, {2, 2}, 100, 100},
                 {{2, 2}, {4, 5}, 75, 80},
                 {{1, 2}, {3, 2}, 0, 50},
                 {{2, 1}, {2, 3}, 50, 0},
                 {{1, 1}, {5, 5}, 0, 0}};
    for (const auto& [from, to, red, green] : cases) {
        const auto texture = Ramp(from.x, from.y, 100);
        TextureScaler::Bilinear(*texture, to.x, to.y);
        EXPECT_EQ(texture->At(to.x - 1, to.y - 1), (Pixel{std::uint8_t(red), std::uint8_t(green), 7, 200}));
    }
}

TEST(TextureScaler, AnyNumberOfThreadsGivesTheSamePicture) {
    for (const bool bilinear : {false, true}) {
        // These heights give fewer rows than threads, and rows that do not divide evenly among
        // them, where a slice could be lost or done twice.
        for (const int height : {1, 10, 131}) {
            const auto alone = Ramp(90, 70);
            TextureScaler::ThreadedScale(*alone, 57, height, bilinear, 1);
            for (const int processors : {0, 2, 4, 16}) {
                const auto shared = Ramp(90, 70);
                TextureScaler::ThreadedScale(*shared, 57, height, bilinear, processors);
                EXPECT_TRUE(std::ranges::equal(shared->Pixels(), alone->Pixels())) << height << " " << processors;
            }
        }
    }
}

TEST(TextureScaler, ASizeOfNothingIsRefused) {
    const auto texture = Ramp(3, 3);
    EXPECT_THROW(TextureScaler::Point(*texture, 0, 2), std::invalid_argument);
    EXPECT_THROW(TextureScaler::Bilinear(*texture, 2, -1), std::invalid_argument);
    // The refusal comes before any change, so the old pixels are still there.
    EXPECT_EQ(texture->At(2, 2).r, 2);
    EXPECT_THROW(TextureScaler::Bilinear(*Ramp(0, 3), 2, 2), std::invalid_argument);
}

}  // namespace
}  // namespace halvane
