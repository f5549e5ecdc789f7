/*
 * Lays out the rating popup and wires its three buttons. The builder stores the buttons in the
 * view, and the listeners are attached through those pointers, so it has to run first. Two of the
 * answers end the asking for good by setting `isAppRated`.
 */
#include "services/rating/app_rating_popup.h"

#include "services/rating/app_rating.h"
#include "ui/builder/builder.h"

namespace halvane {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 104;

void BuildAppRatingPopup(Builder& ui, AppRatingPopup& view) {
    ui.Popup({}, [&] {
        ui.Image("EmojiStarry").Size(224);
        ui.Title("AppRating.Title");
        ui.Row([&] {
              // Plain images without listeners: tapping a star chooses nothing.
              for (int star = 0; star < kStars; ++star) ui.Image("StarOn").Size(kStarSize);
          }).Gap(metrics::kSmallGap);
        ui.Copy("AppRating.Subtitle");
        view.RateButton = ui.Button("RateButton", "AppRating.RateButton", UiButtonStyle::Accent1);
        ui.Row([&] {
            view.DeclineButton = ui.Button("DeclineButton", "AppRating.DeclineButton", UiButtonStyle::Subtle);
            view.LaterButton = ui.Button("LaterButton", "AppRating.LaterButton", UiButtonStyle::Subtle);
        });
    });
}

const ViewTemplate kAppRatingPopup("AppRatingPopup", BuildAppRatingPopup);

}  // namespace

void AppRatingPopup::AddListeners() {
    RateButton->AddClickListener(*this, [this] {
        AppRating::Rate();
        Close();
    });
    LaterButton->AddClickListener(*this, [this] { Close(); });
    // Declining sets the same flag as rating does, but tracks nothing and opens no store page.
    DeclineButton->AddClickListener(*this, [this] {
        _contexts->app.isAppRated(true);
        Close();
    });
}

void AppRatingPopup::RemoveListeners() {
    for (UiButton* const button : {RateButton, LaterButton, DeclineButton}) button->RemoveAllClickListeners();
}

}  // namespace halvane
