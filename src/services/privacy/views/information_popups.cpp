// The popups that only explain: who the partners are, the privacy policy, and what the data is for.
#include "app/app_info.h"
#include "app/localization/localization.h"
#include "services/privacy/views/privacy_policy_view.h"

namespace halvane {
namespace {

// Holds no controls of its own, so the base class is enough. The separate type is what its builder
// takes as the view.
class GdprAdvertisingPartnersPopup final : public ModalUiPopup {};
class GdprAnalyticsPartnersPopup final : public ModalUiPopup {};
// Gets the policy text and its handling from `PrivacyPolicyView`, which the opt-out popup also
// builds on.
class GdprPrivacyPolicyPopup final : public PrivacyPolicyView {};

// Opened by the name "GdprDetailsPopup" that its template carries, not by the name of the class.
// Unlike the other popups here it has a button of its own for going back, and so needs listeners.
class GdprDetailsPoppup final : public ModalUiPopup {
public:
    UiLabel* Title = nullptr;
    UiButton* BackButton = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override {
        ModalUiPopup::Link(contexts, entity);
        // The title is put together here, because it contains the product name; the builder only
        // creates an empty label for it.
        Title->SetText(contexts.app.localization().value->GdprDetailsTitle(AppInfo::kProductName));
    }

    void AddListeners() override {
        BackButton->AddClickListener(*this, [this] { Close(); });
    }
    void RemoveListeners() override { BackButton->RemoveAllClickListeners(); }
};

// The view stays unnamed, as there is no control to hand over to it.
void BuildAdvertisingPartnersPopup(Builder& ui, GdprAdvertisingPartnersPopup&) {
    ui.Popup({}, [&] {
        ui.Emblem("IconVideo");
        ui.Title("Gdpr.Advertising.Title");
        ui.Copy("Gdpr.Advertising.Partners");
    });
}

void BuildAnalyticsPartnersPopup(Builder& ui, GdprAnalyticsPartnersPopup&) {
    ui.Popup({}, [&] {
        ui.Emblem("IconChart");
        ui.Title("Gdpr.Analytics.Title");
        ui.Copy("Gdpr.Analytics.Partners");
    });
}

void BuildPrivacyPolicyPopup(Builder& ui, GdprPrivacyPolicyPopup& view) {
    ui.Popup({}, [&] {
        ui.Emblem("IconPrivacy");
        ui.Title("Gdpr.AppPrivacyPolicy.Title");
        // The view must be passed here, since `BuildPolicy` belongs to it and not to the builder.
        view.BuildPolicy(ui, 1000);
    });
}

void BuildDetailsPopup(Builder& ui, GdprDetailsPoppup& view) {
    // Makes one line of the list: an icon, and beside it a left-aligned text that takes up the
    // remaining width. A further purpose needs just another call with its icon and text key.
    const auto purpose = [&](std::string_view icon, std::string_view key) {
        ui.Row([&] {
            ui.Icon(icon, palette::kAccent);
            ui.Label(key, UiLabelStyle::GdprCopy).Align(align::kLeft).GrowWidth();
        });
    };
    ui.Popup({}, [&] {
        ui.Emblem("IconQuestion");
        view.Title = ui.Title();
        ui.Copy("Gdpr.Details.Text");
        ui.Column([&] {
              ui.Panel(palette::kPaper);
              purpose("IconChart", "Gdpr.Details.Text.Statistics");
              purpose("IconVideo", "Gdpr.Details.Text.Advertising");
              purpose("IconSettings", "Gdpr.Details.Text.Bugs");
          }).Padding(Insets::All(40));
        ui.Copy("Gdpr.Details.Text2");
        view.BackButton = ui.Button("GoBackButton", "Gdpr.Details.Text.BackButton", UiButtonStyle::Accent1);
    });
}

// This name and the next two also stand in the question table of consent_row.cpp, which opens them
// from the details buttons. A name changed on one side only would no longer match.
// "GdprDetailsPopup" is asked for by the consent popup.
const ViewTemplate kAdvertisingPartnersPopup("GdprAdvertisingPartnersPopup", BuildAdvertisingPartnersPopup);
const ViewTemplate kAnalyticsPartnersPopup("GdprAnalyticsPartnersPopup", BuildAnalyticsPartnersPopup);
const ViewTemplate kPrivacyPolicyPopup("GdprPrivacyPolicyPopup", BuildPrivacyPolicyPopup);
const ViewTemplate kDetailsPopup("GdprDetailsPopup", BuildDetailsPopup);

}  // namespace
}  // namespace halvane
