// What a frame with twenty rings costs to draw, for each skin.
#include <benchmark/benchmark.h>

#include "app/config/skins_config.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/app_harness.h"
#include "support/straight_levels.h"

namespace halvane {
namespace {

// Reading the screen back is what waits for the rasteriser, and is the same for every skin.
void DrawSkin(benchmark::State& state) {
    test::AppHarness app;
    test::UseStraightLevels(app, {20});
    app.Start();
    const std::string id = app.Config().skinsConfig().value->GetSkins().at(state.range(0))->Id;
    app.Game().GetEntityWithSkinSelected("Ring")->ReplaceSkinSelected("Ring", id);
    app.Advance(1.2f);
    engine::Renderer& renderer = engine::Renderer::Instance();
    renderer.CaptureScreen();
    for (auto _ : state) renderer.CaptureScreen();
    state.SetLabel(id);
}
BENCHMARK(DrawSkin)->DenseRange(0, 23)->Iterations(40)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
