// The template "Belvex GameUi": what is on the screen during play. It keeps to the top, clear of the rod.
#include "games/belvex/ui/stars_display_view.h"
#include "meta/menu/current_level_view.h"
#include "meta/menu/game_buttons.h"
#include "ui/blockers/game_ui_view.h"

namespace halvane::belvex {
namespace {

using namespace metrics;

void BuildGameUi(Builder& ui, GameUiView&) {
    BuildPauseButton(ui).At(align::kTopLeft, {kMargin, -kMargin});
    BuildCurrentLevelView(ui, 64).Size(560, kTouchSize).At(align::kTop, {0, -kMargin});
    BuildRestartButton(ui).At(align::kTopRight, {-kMargin, -kMargin});
    BuildStarsDisplay(ui).At(align::kTop, {0, -kMargin - kTouchSize});
}

const ViewTemplate kGameUi("Belvex GameUi", BuildGameUi);

}  // namespace
}  // namespace halvane::belvex
