/*
 * Describes the popup's layout to the builder and ties it to the name "NoAdsPopup". The button has
 * to be stored in the view, because the view's listeners use that pointer without testing it.
 */
#include "services/ads/no_ads_popup.h"

#include "ui/builder/builder.h"

namespace halvane {
namespace {

void BuildNoAdsPopup(Builder& ui, NoAdsAvailablePopupView& view) {
    ui.Popup({}, [&] {
        ui.Emblem("IconVideo");
        ui.Title("NoAdsAvailable.Title");
        ui.Copy("NoAdsAvailable.Subtitle");
        view.OkButton = ui.Button("OkButton", "NoAdsAvailable.ContinueButton", UiButtonStyle::Accent1);
    });
}

const ViewTemplate kNoAdsPopupTemplate("NoAdsPopup", BuildNoAdsPopup);

}  // namespace
}  // namespace halvane
