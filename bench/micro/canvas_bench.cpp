// What a canvas of 200 widgets costs a frame, up to the draw list that the renderer is handed.
#include <benchmark/benchmark.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "support/allocation_counter.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

// Fills the screen with buttons, each a sliced sprite around a row of an icon and a label. Returns one of the labels.
Text& BuildWidgets() {
    constexpr std::array kIcons{"IconPlay", "IconStar", "IconLock", "IconSound", "Coin"};
    Node& canvas = Scene::Instance().CreateNode("Canvas");
    canvas.Add<Canvas>();
    auto& grid = canvas.Add<GridLayout>();
    grid.SetColumns(8);
    grid.SetCellSize({132, 74});

    Text* label = nullptr;
    for (std::size_t index = 0; index < 200; ++index) {
        Node& button = canvas.AddChild("Button");
        button.Add<Image>().SetSprite(LoadSprite("Button"));
        button.Add<RowLayout>();
        auto& icon = button.AddChild("Icon").Add<Image>();
        icon.SetSprite(LoadSprite(kIcons[index % kIcons.size()]));
        icon.GetRect().SetSizeDelta({40, 40});
        label = &button.AddChild("Label").Add<Text>();
        label->SetFontSize(24);
        label->SetText("No. " + std::to_string(index));
    }
    return *label;
}

void CanvasFrame(benchmark::State& state, bool changesLabel) {
    test::EngineHarness harness;
    Text& label = BuildWidgets();
    CanvasSystem& canvases = CanvasSystem::Instance();
    const std::size_t drawCalls = canvases.Draw().Batches().size();

    int frame = 0;
    std::uint64_t layoutsInFrame = 0;
    bench::MeasureWarm(state, [&] {
        const std::uint64_t before = canvases.LayoutCount();
        if (changesLabel) label.SetText(std::to_string(++frame % 1000));
        harness.Step();
        benchmark::DoNotOptimize(canvases.Draw());
        layoutsInFrame = canvases.LayoutCount() - before;
    });
    state.counters["draw_calls"] = double(drawCalls);
    state.counters["layouts"] = double(layoutsInFrame);
}
BENCHMARK_CAPTURE(CanvasFrame, Unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CanvasFrame, OneLabelChanges, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvane::engine
