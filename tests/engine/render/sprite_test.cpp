/*
 * Follows a sprite from an asset file to a place in the atlas and on into a draw list. Most tests
 * write a small SVG or PNG into the harness's folder, load it by name and ask for a Region at some
 * scale, which yields a page and the part of it that holds the picture. The rest check what is
 * refused, how few sizes and batches are made, and what happens once the atlas is full.
 */
#include "engine/render/sprite.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

class Sprites : public testing::Test {
protected:
    // The attributes go into the <svg> tag as they are, so a test can leave out the size or spoil
    // it. The rect inside stays 100 by 50.
    SpritePtr Make(const std::string& name, std::string_view attributes = R"(width="100" height="50")") {
        _harness.WriteAsset("sprites/" + name + ".svg",
                            fmt::format(R"(<svg {}><rect width="100" height="50" fill="#f00"/></svg>)", attributes));
        return LoadSprite(name);
    }

    // Uv is a fraction of the page, so multiplying by the page's size gives pixels. Rounding
    // removes the float error.
    static Vector2 PixelSize(const TextureRegion& region) { return glm::round(region.Uv.Size * region.Source->Size()); }

    test::EngineHarness _harness;
};

TEST_F(Sprites, ReadsTheSizeAndTheBorders) {
    // Mixes quote marks, a line break and commas, all of which are valid, and gives the size
    // through the viewBox alone. The slice runs clockwise from the top.
    const auto sprite = Make("Test", "stroke-width='3'\nviewBox='0,0,100,50' data-slice='1 2 3 4'");
    EXPECT_EQ(sprite->Size(), Vector2(100, 50));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{.Top = 1, .Right = 2, .Bottom = 3, .Left = 4}));
    // A file that is absent gives null, while one that is malformed throws.
    EXPECT_EQ(LoadSprite("Missing"), nullptr);
}

TEST_F(Sprites, AMalformedFileIsNamed) {
    const auto namesTheFile = testing::ThrowsMessage<ResourceError>(testing::HasSubstr("sprites/Bad"));
    // No size at all, a width of zero, and borders of 30 + 30 that do not fit into a height of 50.
    for (const char* attributes : {"", R"(width="0" height="5")", R"(width="100" height="50" data-slice="30")"}) {
        EXPECT_THAT([&] { Make("Bad", attributes); }, namesTheFile) << attributes;
    }
    _harness.WriteAsset("sprites/BadPng.png", "not a picture");
    EXPECT_THAT([] { LoadSprite("BadPng"); }, namesTheFile);
    _harness.WriteAsset("sprites/BadShort.png", Resources::Instance().ReadFile("sprites/Ripple.png")->substr(0, 100));
    EXPECT_THAT([] { LoadSprite("BadShort"); }, namesTheFile);
}

TEST_F(Sprites, APngIsReadOnlyWhenItsChunksHoldTogether) {
    using namespace std::string_literals;
    const std::string png = Resources::Instance().ReadFile("sprites/RingIconChecker.png").value();
    // A header that is one pixel wide, with its checksum, and then a chunk of two gigabytes: the decoder read on for
    // seconds, and under the sanitizers for minutes.
    const std::string endless =
        png.substr(0, 16) + "\0\0\0\x01\0\0\0\xc0\x08\x06\0\0\0\xc5\xa1\x09\x98\x7b\x7b\x21\x66"s + png.substr(37);
    const std::pair<std::string, const char*> cases[] = {
        {endless, "a chunk runs past the end of the file"},
        {png.substr(0, 16) + "\0\0\x75\x30\0\0\x75\x30"s + png.substr(24),
         "it is 30000 by 30000 pixels, more than 4096"},
        {png.substr(0, png.size() - 12), "it is cut short"},
    };
    for (const auto& [content, reason] : cases) {
        _harness.WriteAsset("sprites/BadPng.png", content);
        EXPECT_THAT([] { LoadSprite("BadPng")->Region(1); },
                    testing::ThrowsMessage<ResourceError>(testing::HasSubstr("sprites/BadPng.png: "s + reason)));
        // Drops what this round loaded, so that the next one reads the new content under the same
        // name.
        Resources::Instance().UnloadUnused();
    }
}

TEST_F(Sprites, EveryShippedSpriteCanBeDrawn) {
    const auto folder = _harness.Engine().Settings().AssetFolders.back() / "sprites";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        // A sprite's name is its path below the folder, subfolders included, without the
        // extension.
        const auto sprite = LoadSprite(file.path().lexically_relative(folder).replace_extension().string());
        ASSERT_TRUE(sprite) << file;
        EXPECT_TRUE(sprite->Region(0.1f).Source) << file;
    }
}

TEST_F(Sprites, AreExactAtRestAndFollowTheWindow) {
    const auto sprite = Make("Test");
    EXPECT_EQ(PixelSize(sprite->Region(0.74f)), Vector2(74, 37));
    // The scale counts screen units: at two pixels to the unit, 0.74 of 100 needs 148.
    Atlas::Instance().SetPixelScale(2);
    EXPECT_EQ(PixelSize(sprite->Region(0.74f)), Vector2(148, 74));
}

TEST_F(Sprites, ASoftPictureStaysSmall) {
    const auto sprite = Make("Test", R"(width="100" height="50" data-max-pixels="40")");
    // Scale 8 would ask for 800 by 400. The cap holds the longer side to 40 and keeps the
    // proportions, while the 20 by 10 below is under the cap and stays exact.
    EXPECT_EQ(PixelSize(sprite->Region(8)), Vector2(40, 20));
    EXPECT_EQ(PixelSize(sprite->Region(0.2f)), Vector2(20, 10));
}

TEST_F(Sprites, AnAnimationMakesFewPictures) {
    const auto sprite = Make("Test");
    std::set<float> widths;
    // Some 300 scales must share fewer than 20 pictures. Each picture is at least as wide as its
    // scale asks, less a pixel for rounding, so it is not stretched into a blur.
    for (float scale = 0; scale < 3; scale += 0.01f) {
        const float width = PixelSize(sprite->Region(scale)).x;
        EXPECT_GE(width, 100 * scale - 1);
        widths.insert(width);
    }
    EXPECT_LT(widths.size(), 20u);
}

TEST_F(Sprites, APngSurvivesWritingAndShrinksWithoutFringes) {
    // The see-through pixels are green, so any weight given to their colour shows in the result.
    Texture picture(2, 2, {0, 255, 0, 0});
    picture.Set(0, 0, {200, 0, 0, 255});
    WritePng(picture, _harness.Folder().Path() / "assets/sprites/Dot.png");
    EXPECT_EQ(Resources::Instance().Load<Texture>("Dot")->At(0, 0), (Pixel{200, 0, 0, 255}));

    const TextureRegion region = LoadSprite("Dot")->Region(0.5f);
    const glm::ivec2 at = glm::round(region.Uv.Position * region.Source->Size());
    // One opaque pixel in four leaves an alpha of 255 / 4, or 63. The red stays 200 because
    // colours are weighted by alpha; a plain average would be a dull green.
    EXPECT_EQ(region.Source->At(at.x, at.y), (Pixel{200, 0, 0, 63}));
    // /dev/null is not a folder, so this fails for root too.
    EXPECT_THROW(WritePng(picture, "/dev/null/Dot.png"), std::runtime_error);
}

TEST_F(Sprites, SpritesAndFlatColoursShareABatchUntilTheClipChanges) {
    // Borders of 20 + 20 exceed the height of 30 used below, so they must shrink.
    const auto first = Make("First"), second = Make("Second", R"(width="100" height="50" data-slice="20")");
    const Rect rect{{0, 0}, {80, 30}};
    DrawList list;
    list.AddRect(rect, Matrix4(1), {}, kBlack);
    list.AddSprite(*first, rect, Matrix4(1), {.Silhouette = true});
    list.AddSprite(*second, rect, Matrix4(1), {.Sliced = true});
    EXPECT_EQ(list.Batches().size(), 1u);
    for (const DrawVertex& vertex : list.Vertices()) EXPECT_LE(vertex.Position.y, 30) << "borders must shrink to fit";

    // A batch has one clip, so the same sprite now needs a second batch.
    list.SetClip(rect);
    list.AddSprite(*first, rect, Matrix4(1));
    EXPECT_EQ(list.Batches().size(), 2u);
}

TEST_F(Sprites, AFullAtlasStartsAfreshAndOldRegionsStayGood) {
    Atlas& atlas = Atlas::Instance();
    const std::uint32_t generation = atlas.Generation();
    std::vector<TextureRegion> regions;
    for (int shade = 0; shade < 60; ++shade) {
        // Each picture's red is its index, so a pixel read back later tells whose it is.
        regions.push_back(atlas.Add(Texture(300, 200 + shade, {std::uint8_t(shade), 0, 0, 255})));
    }
    _harness.Step();
    EXPECT_NE(atlas.Generation(), generation);

    for (std::size_t shade = 0; shade < regions.size(); ++shade) {
        const auto& [page, uv] = regions[shade];
        // Reaches one pixel beyond the region at both corners. The edge must be repeated there, or
        // smoothing would draw in the neighbour's colour.
        for (const glm::ivec2 corner : {uv.Min() * page->Size() - 0.5f, uv.Max() * page->Size() + 0.5f}) {
            EXPECT_EQ(page->At(corner.x, corner.y).r, shade);
        }
    }
}

}  // namespace
}  // namespace halvane::engine
