// The game's popups after a win and after a loss.
#include "games/belvex/ui/star_result.h"
#include "meta/level_end/level_end_popups.h"
#include "meta/skins/progress/level_complete_skin_popup_view.h"

namespace halvane::belvex {
namespace {

// Lets the star row take part in the popup's entrance. Stars is dereferenced there, so it must be
// set while the popup is built.
class BelvexLevelCompleteCurrencyPopupView final : public LevelCompleteCurrencyPopupView {
public:
    engine::Node* Stars = nullptr;

private:
    void ExtendEntrance(const engine::Sequence& entrance) override {
        LevelCompleteCurrencyPopupView::ExtendEntrance(entrance);
        // The base adds its own steps to the same sequence first.
        Rise(entrance, 0.5f, *Stars);
    }
};

void BuildLevelCompletePopup(Builder& ui, BelvexLevelCompleteCurrencyPopupView& view) {
    BuildLevelEndPopup(ui, view, {}, [&] {
        // The node is kept for ExtendEntrance, and CurrencyReward is handed to the base view in
        // the same callback.
        view.Stars = &BuildStarResult(ui).GetNode();
        view.CurrencyReward = BuildBonusCurrency(ui);
    });
}

void BuildSkinPopup(Builder& ui, LevelCompleteSkinPopupView& view) {
    // The result's node is not kept here, as this popup's view has no field for it.
    BuildLevelCompleteSkinPopup(ui, view, [&] { BuildStarResult(ui); });
}

const ViewTemplate kLevelCompletePopup("Belvex LevelCompletePopup", BuildLevelCompletePopup);
const ViewTemplate kSkinPopup("Belvex LevelCompleteSkinPopup", BuildSkinPopup);
const ViewTemplate kLevelFailPopup("Belvex LevelFailPopup", BuildLevelFailPopup);

}  // namespace
}  // namespace halvane::belvex
