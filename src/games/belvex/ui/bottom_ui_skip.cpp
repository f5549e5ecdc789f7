// The template "Belvex BottomUiSkip". It has no hint button, as this game draws no hints.
#include "meta/bottom_ui/bottom_ui_view.h"

namespace halvane::belvex {
namespace {

void BuildBottomUiSkip(Builder& ui, BottomUiView& view) {
    BuildBottomUi(ui, view, [&] { BuildSkipButton(ui); });
}

const ViewTemplate kBottomUiSkip("Belvex BottomUiSkip", BuildBottomUiSkip);

}  // namespace
}  // namespace halvane::belvex
