/*
 * Builds small canvases, asks the canvas system for its draw list and checks the vertices, tints
 * and batches in it. DrawnBox sums up the vertices as one rectangle, doubled from logical pixels
 * into canvas units so that it compares with the sizes given to Box. Draw reflects the latest
 * changes, so a test alters an image and measures again without stepping the engine.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"

namespace halvane::engine {
namespace {

struct CanvasDrawingTest : CanvasFixture {
    static const DrawList& Draw() { return CanvasSystem::Instance().Draw(); }

    // The box around everything that is drawn, in canvas units.
    static Rect DrawnBox() {
        // Starts inside out, so that the first vertex sets both corners; with nothing drawn, the
        // size comes out negative.
        Vector2 min(1e6f), max(-1e6f);
        for (const DrawVertex& vertex : Draw().Vertices()) {
            min = glm::min(min, vertex.Position * 2.0f);
            max = glm::max(max, vertex.Position * 2.0f);
        }
        return {min, max - min};
    }
};

TEST_F(CanvasDrawingTest, NothingInvisibleIsSubmitted) {
    Box(Root, "Clear", {}, {1080, 1920}).Get<Image>()->SetColor(kClear);
    // Begins exactly at the right edge of the canvas, which is 1080 units wide.
    Box(Root, "OffScreen", {1080, 0}, {1080, 1920});
    Box(Root, "Empty", {}, {100, 100}).Get<Image>()->SetFillAmount(0);
    Node& faded = Box(Root, "Faded", {}, {100, 100});
    faded.Add<CanvasGroup>().SetAlpha(0);
    faded.AddChild("Label").Add<Text>().SetText("Unseen");
    EXPECT_TRUE(Draw().Vertices().empty());
}

TEST_F(CanvasDrawingTest, ImagesAreFilledFittedAndShaded) {
    Harness.WriteAsset("sprites/Frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40"
        data-slice="10"><rect width="80" height="40" fill="#fff"/></svg>)");
    Image& image = *Box(Root, "Image", {100, 100}, {400, 400}).Get<Image>();
    image.SetSprite(LoadSprite("Frame"));
    image.SetFillAmount(0.25f);
    EXPECT_THAT(DrawnBox(), IsRect(100, 100, 100, 400));
    image.SetKeepAspect(true);
    image.SetFillOrigin(FillOrigin::Top);
    // The 80 by 40 sprite fits the square as 400 by 200, from y 200 to 400, and the top quarter of
    // that is 50 high.
    EXPECT_THAT(DrawnBox(), IsRect(100, 350, 400, 50));

    image.SetGradient(ImageGradient{.From = kWhite, .To = kBlack});
    Root.Add<CanvasGroup>().SetAlpha(0.2f);
    // The gradient spans the fitted image, not just the filled part: the lower edge of the top
    // quarter is a quarter of the way to black, 0.75 * 255 = 191. The group's alpha gives 0.2 *
    // 255 = 51.
    EXPECT_EQ(Draw().Vertices()[0].Tint, (Pixel{191, 191, 191, 51}));
    EXPECT_EQ(Draw().Vertices()[3].Tint, (Pixel{255, 255, 255, 51}));
}

TEST_F(CanvasDrawingTest, GlyphsMapOntoTheWindowsPixelsAtEveryScale) {
    Box(Root, "Box", {33.3f, 71.7f}, {500, 100}).AddChild("Label").Add<Text>().SetText("Crisp");
    for (const float scale : {1.0f, 1.37f, 2.0f}) {
        Atlas::Instance().SetPixelScale(scale);
        const DrawList& list = Draw();
        ASSERT_EQ(list.Batches().size(), 1u);
        // The box's own image shares the batch and comes first, so the last four vertices are the
        // quad of the final letter.
        const auto glyph = list.Vertices().last(4);
        const Vector2 corner = glyph[0].Position * scale;
        const Vector2 texels = glm::abs(glyph[2].Uv - glyph[0].Uv) * list.Batches()[0].Source->Size();
        EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f) << scale;
        EXPECT_LT(glm::distance(glyph[2].Position * scale - corner, texels), 0.01f) << scale;
    }
}

}  // namespace
}  // namespace halvane::engine
