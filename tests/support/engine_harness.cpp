/*
 * Makes the engine anew on the same folders and moves it frame by frame on a simulated clock.
 * Every wait comes down to Step, which keeps calendar and frame time together.
 */
#include "support/engine_harness.h"

#include <cmath>

#include "engine/render/image_file.h"
#include "engine/render/renderer.h"

namespace halvane::test {

EngineHarness::EngineHarness() {
    RestartEngine();
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::WriteAsset(const std::filesystem::path& file, std::string_view content) const {
    _folder.Write("assets" / file, content);
}

void EngineHarness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ShiftCalendar(FromSeconds(_frameTime));
        _engine->Step(_frameTime);
    }
}

void EngineHarness::Advance(float seconds) {
    // Rounds to the nearest frame, since a quotient just below 30 would otherwise lose one.
    Step(static_cast<int>(std::lround(seconds / _frameTime)));
}

bool EngineHarness::AdvanceUntil(const std::function<bool()>& condition, float limit) {
    for (float waited = 0; waited < limit; waited += _frameTime) {
        if (condition()) return true;
        Step();
    }
    // Looks once more after the last step, so a condition met by the final frame counts.
    return condition();
}

void EngineHarness::Screenshot(const std::filesystem::path& file) const {
    engine::WritePng(*engine::Renderer::Instance().CaptureScreen(), file);
}

void EngineHarness::RestartEngine() {
    // The old engine must be gone before the new one is built, because assigning alone would have
    // both alive at once.
    StopEngine();
    _engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .AssetFolders = {_folder.Path() / "assets", BELVEX_ASSETS_FOLDER},
        .DataFolder = _folder.Path() / "data",
        .StateFolder = _folder.Path() / "state",
        .UtcNow = [this] { return _now; },
        .Host = _platform,
        .Links = _links,
    });
}

}  // namespace halvane::test
