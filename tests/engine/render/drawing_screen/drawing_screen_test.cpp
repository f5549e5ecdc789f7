/*
 * Decodes small SVG drawings from strings and checks the pixels that come out, or the reason for
 * which a drawing is refused. Draw wraps a body in a root element and decodes it through
 * ImageFile, so these tests cover the way from text to texture under the engine harness. The last
 * test calls ScreenDrawing directly and compares the text that it writes.
 */
#include "engine/render/drawing_screen/drawing_screen.h"

#include <gmock/gmock.h>

#include "engine/render/image_file.h"
#include "engine/resources/resources.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

using testing::HasSubstr;

constexpr char kFile[] = "sprites/Bad.svg";

// The root's attributes can be replaced to test sizes, view boxes and transforms. Tests that leave
// the width at 0 sample the picture in the drawing's own 16 by 16 units.
std::shared_ptr<Texture> Draw(std::string_view body, int width = 0,
                              std::string_view root = R"svg(width="16" height="16")svg") {
    return ImageFile{kFile, fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)svg", root, body)}
        .Decode(width);
}

class DrawingScreen : public testing::Test {
protected:
    test::EngineHarness _harness;
};

TEST_F(DrawingScreen, RefusesWhatTheRasteriserMishandlesAndNamesTheFile) {
    struct Case {
        // The cases are filled by position, so one that sets a Width has to spell out the Root
        // before it, even when that is the default.
        std::string_view Body, Reason, Root = R"svg(width="16" height="16")svg";
        int Width = 0;
    };
    // Held in a named string because Case keeps only a view of its body. At a width of 2048 each
    // square fills 2048 * 2048 pixels, so 80 of them come to about 335 million, although no single
    // one is too large.
    const std::string manyShapes = [] {
        std::string shapes;
        for (int i = 0; i < 80; ++i) shapes += R"svg(<rect width="16" height="16"/>)svg";
        return shapes;
    }();
    // Several cases pass each number by itself and fail only on what the numbers add up to. Three
    // relative steps of 99999 end at 299997, two nested scales of 9e4 multiply to 8.1e9, and a
    // root of 1 by 300 drawn 16 wide would be 4800 high, over the 4096 allowed on a side.
    const Case cases[] = {
        {R"svg(<path d="M0 0H1e38V1e38H0Z"/>)svg", "the number 1e38 is too large"},
        {R"svg(<path d="M0,0L-1e308,2"/>)svg", "the number -1e308 is too large"},
        {R"svg(<circle r="1"/>)svg", "the number 1000000 is too large", R"svg(width="16" height="1000000")svg"},
        {R"svg(<path d="m0 0 99999 0 99999 0 99999 0"/>)svg", "drawn too far out"},
        {R"svg(<g transform="scale(9e4)"><g transform="scale(9e4)"><rect width="1" height="1"/></g></g>)svg",
         "is too large"},
        {R"svg(<rect width="16" height="16"/>)svg", "more than 4096 on a side", R"svg(width="16" height="16")svg",
         5000},
        {R"svg(<rect width="16" height="16"/>)svg", "more than 4096 on a side", R"svg(width="1" height="300")svg", 16},
        {manyShapes, "too long to draw at this size", R"svg(width="16" height="16")svg", 2048},
        {R"svg(<path d="L1 1"/>)svg", "does not start with a move"},
        {R"svg(<path d="M0 0L1"/>)svg", "the path cannot be read"},
        {R"svg(<path d="M0 0 A1 1 0 2 1 1 1"/>)svg", "arc without its flags"},
        {R"svg(<path d="M0 0 Z 1 1"/>)svg", "the path cannot be read"},
        {R"svg(<path d="M0 0 H1 Z" stroke="#000" style="stroke-dasharray: .001"/>)svg", "dashed strokes"},
        {R"svg(<linearGradient id="a" href="#b"/>)svg", "reference to another element"},
        {R"svg(<linearGradient id="a"><stop/></linearGradient><radialGradient id="a"/>)svg", "given twice"},
        {R"svg(<linearGradient><rect/></linearGradient>)svg", "holds only <stop>"},
        {R"svg(<text>Hi</text>)svg", "<text> is not drawn"},
        {R"svg(<rect width="1" height="1" fill="url(#a) red"/>)svg", "the colour \"url(#a) red\" cannot be read"},
        {R"svg(<rect width="1" height="1" transform="rotate(1 2)"/>)svg", "rotate in the transform"},
        {R"svg(<rect width="1em" height="1"/>)svg", "not a length in pixels"},
        {R"svg(<rect/>)svg", "its viewBox \"0 0 0 1\" is not a box", R"svg(viewBox="0 0 0 1")svg"},
        {R"svg(<rect>)svg", "it is not XML"},
    };
    for (const Case& bad : cases) {
        EXPECT_THAT([&] { Draw(bad.Body, bad.Width, bad.Root); },
                    testing::ThrowsMessage<ResourceError>(HasSubstr(fmt::format("{}: ", kFile))))
            << bad.Body;
        // Decodes a second time to look for the reason apart from the file name. If nothing is
        // thrown, the expectation above has already failed, so the try needs no failure of its
        // own.
        try {
            Draw(bad.Body, bad.Width, bad.Root);
        } catch (const ResourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(bad.Reason)) << bad.Body;
        }
    }
}

TEST_F(DrawingScreen, AGradientOfOneStopIsThatColourAndOneOfNoneIsNoPaint) {
    // The single stop lies at the middle, yet its blue has to fill the left half from edge to
    // edge. The gradient without stops leaves the right half transparent instead of refusing the
    // drawing.
    const auto picture =
        Draw(R"svg(<defs><linearGradient id="one"><stop offset=".5" stop-color="#00f"/></linearGradient>
        <radialGradient id="none"/></defs><rect width="8" height="16" fill="url(#one)"/>
        <rect x="8" width="8" height="16" fill="url(#none)"/>)svg");
    EXPECT_EQ(picture->At(2, 8), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(picture->At(12, 8).a, 0);
}

// In the last form "0012 12" is two flags of one digit each and then the point (12, 12). Its radii
// of 0 make the arc a straight line, and the curves before it likewise have control points on the
// sides of the square.
TEST_F(DrawingScreen, DrawsEveryFormOfPathAsWritten) {
    // The same square of 8 in the middle, in absolute, relative, smooth and arc commands, with exponents and without
    // separators.
    for (const char* d :
         {"M4 4H12V12H4Z", "m4,4h8v8h-8z", "M4 4 12 4 12 12 4 12", "M.4e1 4l8 0 0 8-8 0Z",
          "M4 4C4 4 12 4 12 4S12 12 12 12L4 12z", "M4 4Q4 4 12 4T12 12L4 12Z", "M4 4L12 4A0 0 0 0012 12L4 12Z"}) {
        // Drawn 32 wide, each unit takes two pixels, so the square from 4 to 12 covers the pixels
        // from 8 to 24. The middle is inside it, while (4, 4) and (28, 28) lie clear of its edges,
        // where smoothing cannot tint them.
        const auto picture = Draw(fmt::format(R"svg(<path d="{}" style="fill: rgb(100%, 0%, 0%)"/>)svg", d), 32);
        ASSERT_EQ(picture->Size(), Vector2(32, 32));
        EXPECT_EQ(picture->At(16, 16), (Pixel{255, 0, 0, 255})) << d;
        EXPECT_EQ(picture->At(4, 4).a, 0) << d;
        EXPECT_EQ(picture->At(28, 28).a, 0) << d;
    }
}

TEST_F(DrawingScreen, StopsReadingAtTheLimits) {
    // Past the limit the rest is not read: the bad number at the end is never reached.
    std::string path = "M0 0";
    // Twice the limit of 10000, so that reading has to stop long before the "x". The message tells
    // which of the two was met first.
    for (int i = 0; i < 20'000; ++i) path += " L1 1";
    EXPECT_THAT([&] { Draw(fmt::format(R"svg(<path d="{} L1 x"/>)svg", path)); },
                testing::ThrowsMessage<ResourceError>(HasSubstr("more than 10000 segments")));
    std::string stops;
    // One more than the 256 stops that a gradient may have.
    for (int i = 0; i < 257; ++i) stops += R"svg(<stop offset="1" stop-color="#f00"/>)svg";
    EXPECT_THAT([&] { Draw(fmt::format(R"svg(<linearGradient id="a">{}</linearGradient>)svg", stops)); },
                testing::ThrowsMessage<ResourceError>(HasSubstr("a gradient has more than 256 stops")));
}

TEST_F(DrawingScreen, MovesTheDrawingByTheTransformOfItsRoot) {
    const auto picture = Draw(R"svg(<rect width="8" height="16" fill="#f00"/>)svg", 0,
                              R"svg(width="16" height="16" transform="translate(8 0)")svg");
    // The rectangle is written from 0 to 8 and moved by 8, so the left half stays empty and the
    // right half is red.
    EXPECT_EQ(picture->At(2, 8).a, 0);
    EXPECT_EQ(picture->At(12, 8), (Pixel{255, 0, 0, 255}));
    // The checks see the drawing where the rasteriser will put it.
    for (const auto& [transform, reason] : {std::pair{"scale(1e5) scale(1e5)", "is too large"},
                                            {"translate(99990)", "the point (20, 1) is drawn too far out"}}) {
        // Each scale is within the limit for a number, but their product of 1e10 is not. With the
        // translation, x = 20 lands on 100010, out of reach, while the message names the point as
        // the drawing wrote it.
        EXPECT_THAT(
            [&] {
                Draw(R"svg(<rect x="10" width="10" height="1"/>)svg", 0,
                     fmt::format(R"svg(width="16" height="16" transform="{}")svg", transform));
            },
            testing::ThrowsMessage<ResourceError>(HasSubstr(reason)))
            << transform;
    }
}

TEST_F(DrawingScreen, PassesOnlyWhatItRead) {
    // The declaration, the comment with its 1e38, the title, the class and data-slice have to
    // disappear without being judged.
    const std::string screened = ScreenDrawing(kFile, R"svg(<?xml version="1.0"?><!-- <svg width="1e38"> -->
        <svg width="16" height="16" viewBox="0 0 8 8" data-slice="1"><title>A</title><g transform="translate(1)"
        class="x" style="fill: #ABC; opacity: 50%"><rect width="50%" height="4" rx="1"/></g></svg>)svg",
                                               32);
    // The text is written anew from the values read: 50% of the view's 8 units becomes 4, the
    // opacity becomes 0.5, and x and y appear with their default of 0. The namespace is added
    // although the input has none, and the size stays 16 although 32 was asked for.
    EXPECT_EQ(screened, R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 8 8">)svg"
                        R"svg(<g fill="#ABC" opacity="0.5" transform="matrix(1 0 0 1 1 0)">)svg"
                        R"svg(<rect x="0" y="0" width="4" height="4" rx="1"/></g></svg>)svg");
}

}  // namespace
}  // namespace halvane::engine
