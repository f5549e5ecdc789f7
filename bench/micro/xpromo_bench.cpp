// What a playing cross-promotion tile costs the main thread, with a 360p clip that has a new picture on every frame.
#include <benchmark/benchmark.h>

#include "app/config/service_config.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "services/xpromo/xpromo_view.h"
#include "support/app_harness.h"
#include "support/theora_clip.h"
#include "ui/views/view_factories.h"

namespace halvane::bench {
namespace {

std::string MovingStripes() {
    const auto paint = [](int frame, int x, int y) {
        return engine::Pixel{std::uint8_t(x + 4 * frame), std::uint8_t(y - 3 * frame), std::uint8_t(x + y), 255};
    };
    return test::EncodeTheoraClip({.Width = 640, .Height = 360, .Frames = 60, .FramesPerSecond = 60, .Paint = paint});
}

// The CPU column is the main thread's; the wall time includes waiting for the decoder, which the game never does.
void MenuFrameWithTile(benchmark::State& state) {
    static const std::string clip = MovingStripes();
    test::AppHarness app;
    app.WriteAsset("videos/Clip.ogv", clip);
    app.UseGames({});
    app.Start();
    app.Restart();  // the first session does not show the tile
    if (state.range(0)) app.Config().serviceConfig().value->XpromoEntries = {{.Name = "Other", .VideoClip = "Clip"}};
    CreateGameScreen(app.Game(), "MainMenu");
    app.Advance(2);

    engine::VideoPlayer& player = *engine::Scene::Instance().Find("XpromoTile")->Get<XpromoView>()->VideoPlayer;
    for (auto _ : state) {
        player.WaitForDecoder();
        app.Step();
        if (state.range(1)) engine::Renderer::Instance().Draw();
    }
}
BENCHMARK(MenuFrameWithTile)
    ->ArgNames({"playing", "drawn"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane::bench
