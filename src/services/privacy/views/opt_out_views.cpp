// "GdprOptOutPopup", where the player changes their consent, and the screen that confirms a refusal.
#include "services/privacy/consents.h"
#include "services/privacy/views/consent_row.h"
#include "services/privacy/views/privacy_policy_view.h"
#include "services/privacy/views/question_screen.h"
#include "services/tracking/tracking_service.h"
#include "ui/views/view_factories.h"

namespace halvane {
namespace {

// The common end of both ways out, full consent and a confirmed refusal. It lets the start-up go
// on and marks a new entity to announce the change, so the answers must be stored before it is
// called.
void SettleConsent(AppContext& app) {
    app.isContinueWithGdprConsent(true);
    app.CreateEntity().isGdprConsentUpdated(true);
}

// Shows and changes the answers on advertising and analytics; the age answer is neither shown nor
// touched. It can open from the consent popup during the start-up, or when consent was settled
// before, and the back button tells these cases apart.
class GdprOptOutPopup final : public PrivacyPolicyView {
public:
    ConsentRow Advertising, Analytics;
    UiButton* AccessDataButton = nullptr;
    UiButton* DeleteDataButton = nullptr;
    UiButton* SaveButton = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override {
        PrivacyPolicyView::Link(contexts, entity);
        const AppContext& app = contexts.app;
        // Under the CCPA, consent stands until it is withdrawn.
        const auto isGiven = [&app](GdprStatus status) {
            // NotAffected, where no answer was given, is thus on under the CCPA and off elsewhere.
            // OptIn and OptOut give the same result under both rules.
            return app.isUserAffectedByCcpa() ? status != GdprStatus::OptOut : status == GdprStatus::OptIn;
        };
        Advertising.SetOn(isGiven(app.gdprAdvertising().Value));
        Analytics.SetOn(isGiven(app.gdprAnalytics().Value));
        // Closed while the start-up waits for it, it would leave the app waiting for ever.
        GetUiPopup().BackButton->GetNode().SetActive(app.isContinueWithGdprConsent());
    }

    void AddListeners() override {
        GameContext& game = _contexts->game;
        // No change callback is passed, as nothing here depends on the switches until `Save` reads
        // them.
        for (ConsentRow* row : {&Advertising, &Analytics}) row->AddListeners(*this, game);
        AccessDataButton->AddClickListener(*this, [&game] { CreateAppPopup(game, "GdprAccessDataPopup"); });
        DeleteDataButton->AddClickListener(*this, [&game] { CreateAppPopup(game, "GdprDeleteDataPopup"); });
        SaveButton->AddClickListener(*this, [this] { Save(); });
    }

    void RemoveListeners() override {
        for (ConsentRow* row : {&Advertising, &Analytics}) row->RemoveListeners();
        for (UiButton* button : {AccessDataButton, DeleteDataButton, SaveButton}) button->RemoveAllClickListeners();
    }

private:
    // Stores both answers whatever they are, then chooses the way on. Two grants settle the matter
    // at once. A single refusal, such as analytics off, opens the confirmation screen instead, and
    // the start-up is held until the player confirms there.
    void Save() {
        AppContext& app = _contexts->app;
        // Must come before the confirmation screen opens, which reports from the stored answers
        // and not from these switches.
        app.ReplaceGdprAdvertising(Advertising.Answer());
        app.ReplaceGdprAnalytics(Analytics.Answer());
        Close();
        if (Advertising.IsOn() && Analytics.IsOn()) {
            SettleConsent(app);
        } else {
            CreateAppScreen(_contexts->game, "GdprOptOutConfirmationScreen");
        }
    }
};

// The choices are stored before it opens: it reports them, and lets the start-up go on.
class GdprOptOutConfirmationScreenView final : public QuestionScreen {
public:
    UiButton* GoBackButton = nullptr;
    UiButton* ConfirmButton = nullptr;

    void AddListeners() override {
        GoBackButton->AddClickListener(*this, [this] { GoBack(); });
        ConfirmButton->AddClickListener(*this, [this] { Confirm(); });
    }

    void RemoveListeners() override {
        for (UiButton* button : {GoBackButton, ConfirmButton}) button->RemoveAllClickListeners();
    }

private:
    // Takes nothing back: the answers stay as saved, and the popup sets its switches from them
    // when it opens again.
    void GoBack() {
        Close();
        CreateAppPopup(_contexts->game, "GdprOptOutPopup");
    }

    void Confirm() {
        AppContext& app = _contexts->app;
        // Reported before `SettleConsent`, so the refusal is tracked ahead of whatever reacts to
        // the announced change.
        TrackingService::Instance().TrackGdprOptOut(HasAdvertisingConsent(app), HasAnalyticsConsent(app));
        Close();
        SettleConsent(app);
    }
};

void BuildOptOutPopup(Builder& ui, GdprOptOutPopup& view) {
    // Both request buttons get the same smaller type, as they share one row. The button is
    // returned so that the view can keep it for its listeners.
    const auto requestButton = [&](std::string name, std::string_view key) {
        const auto button = ui.Button(std::move(name), key);
        Part(*button->Label).FontSize(38);
        return button;
    };
    // Left closable here, because `Link` decides at run time whether the back button is shown.
    ui.Popup({}, [&] {
        ui.Title("Gdpr.OptOut.Title");
        ui.Label("Gdpr.OptOut.Subtitle", UiLabelStyle::GdprCopy);
        ui.Column([&] {
              view.Advertising.Build(ui, ConsentQuestion::Advertising);
              view.Analytics.Build(ui, ConsentQuestion::Analytics);
          }).Gap(metrics::kSmallGap);
        view.BuildPolicy(ui, 400);
        ui.Row([&] {
              view.AccessDataButton = requestButton("AccessDataButton", "Gdpr.OptOut.AccessDataButton");
              view.DeleteDataButton = requestButton("DeleteDataButton", "Gdpr.OptOut.DeleteDataButton");
          }).Gap(metrics::kSmallGap);
        view.SaveButton = ui.Button("SaveButton", "Gdpr.OptOut.SaveButton", UiButtonStyle::Accent1);
    });
}

// Uses the frame of a full screen and not that of a popup, to match `QuestionScreen` as the base
// of its view.
void BuildConfirmationScreen(Builder& ui, GdprOptOutConfirmationScreenView& view) {
    QuestionScreen::BuildFrame(ui, [&] {
        ui.Emblem("IconPrivacy");
        ui.Label("Gdpr.OptOut.Confirmation.Title", UiLabelStyle::PopupTitle);
        ui.Label("Gdpr.OptOut.Confirmation.Text", UiLabelStyle::PopupCopy);
        view.ConfirmButton =
            ui.Button("ConfirmButton", "Gdpr.OptOut.Confirmation.ConfirmButton", UiButtonStyle::Accent1);
        view.GoBackButton = ui.Button("GoBackButton", "Gdpr.OptOut.Confirmation.GoBackButton", UiButtonStyle::Subtle);
    });
}

// "GdprOptOutPopup" is asked for by the consent popup and by `GoBack`, so the name has to agree in
// each place. The confirmation is opened with `CreateAppScreen` and not `CreateAppPopup`.
const ViewTemplate kOptOutPopup("GdprOptOutPopup", BuildOptOutPopup);
const ViewTemplate kConfirmationScreen("GdprOptOutConfirmationScreen", BuildConfirmationScreen);

}  // namespace
}  // namespace halvane
