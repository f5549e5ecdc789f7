/*
 * Builds the templates "Safe App Canvas" and "Safe Game Canvas", which differ only in their sort
 * order. Each has a box for content behind the safe area, the safe area itself, and a box for
 * content in front. The safe area is a column of Top, a row of Left, Content and Right, and
 * Bottom, where SafeAreaCanvas sizes the four outer boxes to the borders.
 */
#include "ui/safe_area/safe_canvas_view.h"

#include "engine/canvas/canvas.h"
#include "ui/builder/builder.h"
#include "ui/safe_area/safe_area_fitters.h"
#include "ui/screens/ui_popup_background.h"

namespace halvane {
namespace {

void AddBackdrop(Builder& ui, std::string name, ModalCategory category) {
    const auto box = ui.Box(std::move(name));
    box.Add<UiElement>();
    auto& backdrop = box.Add<UiPopupBackground>();
    backdrop.Category = category;
    // Tinted clear, so that the backdrop shows nothing as built.
    ui.Inside(box, [&] { backdrop.Background = ui.Background(UiBackgroundStyle::PopupBackground).Tint(kClear); });
}

void BuildSafeCanvas(Builder& ui, SafeCanvasView& view, int sortOrder) {
    ui.Root().Add<engine::Canvas>().SetSortOrder(sortOrder);
    // Its spacers are filled in below as their boxes are made; the fitter skips one that is null.
    auto& borders = ui.Root().Add<SafeAreaCanvas>();

    const auto backdrops = [&] {
        AddBackdrop(ui, "PopupBackdrop", ModalCategory::Popup);
        AddBackdrop(ui, "ModalPopupBackdrop", ModalCategory::ModalPopup);
    };
    const auto middle = [&] {
        borders.Left = &ui.Box("Left").Layout();
        // Only this box grows in width, so it takes what Left and Right leave over.
        view.Content = &ui.Box("Content", backdrops).GrowWidth().Add<EngineView>();
        borders.Right = &ui.Box("Right").Layout();
    };

    view.UnsafeBackground = &ui.Box("UnsafeBackground").Add<EngineView>();
    const auto safeArea = ui.Column([&] {
        borders.Top = &ui.Box("Top").Layout();
        // Gaps are zero in the row and the column, since they would add to the borders that the
        // spacers already measure out.
        ui.Row(middle).Gap(0).GrowHeight();
        borders.Bottom = &ui.Box("Bottom").Layout();
    });
    safeArea.Named("SafeArea").Gap(0);
    view.UnsafeForeground = &ui.Box("UnsafeForeground").Add<EngineView>();
}

void BuildAppCanvas(Builder& ui, SafeCanvasView& view) {
    BuildSafeCanvas(ui, view, kAppCanvasOrder);
}

void BuildGameCanvas(Builder& ui, SafeCanvasView& view) {
    BuildSafeCanvas(ui, view, kGameCanvasOrder);
}

const ViewTemplate kAppCanvas("Safe App Canvas", BuildAppCanvas);
const ViewTemplate kGameCanvas("Safe Game Canvas", BuildGameCanvas);

}  // namespace
}  // namespace halvane
