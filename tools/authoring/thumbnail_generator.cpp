/*
 * Photographs each ring skin and saves it as a picture with a transparent background. A routine
 * puts up one skin at a time and captures it on black and on white; comparing the two gives the
 * alpha that the screen lacks. Setting the finished flag at the end tells the studio that the
 * files can be read.
 */
#include "authoring/thumbnail_generator.h"

#include <algorithm>

#include "contexts/contexts.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/skins/belvex_skins_config.h"
#include "util/texture_scaler.h"

namespace halvane::belvex {
namespace {

using namespace engine;

std::unique_ptr<Texture> CaptureSquare(Color background, int size) {
    Camera::Main()->BackgroundColor = background;
    const auto screen = Renderer::Instance().CaptureScreen();
    const int width = screen->Width(), height = screen->Height();
    // The square is as wide as the screen and centred a twentieth of the height above the middle.
    // Rows are counted from the top, hence the conversion: at 1080 by 1920 the lower edge is 960 +
    // 96 - 540 = 516 and the top row 1920 - 516 - 1080 = 324. The screen must be tall enough for
    // topRow not to fall below 0.
    const int lowerEdge = height / 2 + height / 20 - width / 2, topRow = height - lowerEdge - width;

    auto square = std::make_unique<Texture>(width, width);
    std::ranges::copy(screen->Pixels().subspan(topRow * width, width * width), square->EditPixels().begin());
    TextureScaler::Bilinear(*square, size, size);
    return square;
}

// The screen has no alpha, but the background shows through a pixel by as much as the pixel changes with it.
Pixel CutOut(Color onBlack, Color onWhite) {
    // A half-transparent red is (0.5, 0, 0) on black and (1, 0.5, 0.5) on white. Each channel
    // differs by 0.5, so alpha is 0.5, and dividing the dark picture by it restores the full red.
    const float alpha = 1 - (onWhite.r - onBlack.r + onWhite.g - onBlack.g + onWhite.b - onBlack.b) / 3;
    // Below about one step of 255 the pixel counts as empty, which also keeps the division away
    // from zero.
    if (alpha < 0.004f) return {};
    return Pixel::From({onBlack.r / alpha, onBlack.g / alpha, onBlack.b / alpha, alpha});
}

std::unique_ptr<Texture> CaptureCutOut(int size) {
    auto picture = CaptureSquare(kBlack, size);
    // Both captures happen without a frame in between, because any movement would be taken for
    // transparency.
    const auto onWhite = CaptureSquare(kWhite, size);
    // Writing into the picture being read is fine, as each result replaces only its own source
    // pixel.
    std::ranges::transform(picture->Pixels(), onWhite->Pixels(), picture->EditPixels().begin(),
                           [](Pixel dark, Pixel light) { return CutOut(dark.ToColor(), light.ToColor()); });
    return picture;
}

}  // namespace

// Writer and readers all get the path from here, so the name can change in one place. It needs a
// running engine for the data folder.
std::filesystem::path ThumbNailGenerator::FileOf(std::string_view visualName) {
    return Engine::Instance().Settings().DataFolder / "_Belvex/Skin/ThumbnailGeneration/Thumbnails" /
           fmt::format("Skin_{}.png", visualName);
}

void ThumbNailGenerator::OnStart() {
    StartRoutine(*this, Generate());
}

Routine ThumbNailGenerator::Generate() {
    ConfigContext& config = Contexts::sharedInstance().config;
    const auto skins = dynamic_cast<const IBelvexSkinsConfig&>(*config.skinsConfig().value).RingSkins;
    for (int index = 0; index < std::ssize(skins); ++index) {
        // The previous skin has to go first, or it would be in the next picture too. On the first
        // round there is none.
        if (_skinPreview) _skinPreview->GetNode().Destroy();
        const Template& visual = *skins[index]->RingVisual;
        _skinPreview = visual.Instantiate(SkinParentTransform).Get<RingVisual>();
        if (!_skinPreview) throw ResourceError(visual.Name(), "the template is not a ring's");
        // The colour goes by the position in the list, so reordering the skins recolours their
        // thumbnails.
        _skinPreview->SetRingColor(config.belvex().RingColor(index));

        co_await EndOfFrame();
        WritePng(*CaptureCutOut(_previewSize), FileOf(visual.Name()));
        co_await NextFrame();
    }
    // Reached only after the last file is written, which is what makes it right for WriteIcons to
    // wait for this flag.
    _isFinished = true;
}

}  // namespace halvane::belvex
