// "GdprPopup": asks for consent before the outside services start. Its Start button is the only way on.
#include "app/app_info.h"
#include "app/localization/localization.h"
#include "services/privacy/views/consent_row.h"
#include "ui/views/view_factories.h"

namespace halvane {
namespace {

// Starts from the stored answers, lets the player change them, and stores all three on Start. Age
// confirmation is needed to go on at all, while a refusal of advertising or analytics leads to
// "GdprOptOutPopup" first.
class GdprPopup final : public ModalUiPopup {
public:
    UiLabel* Title = nullptr;
    ConsentRow Advertising, Analytics, Age;
    UiButton* StartButton = nullptr;
    UiButton* DetailsButton = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override {
        ModalUiPopup::Link(contexts, entity);
        const AppContext& app = contexts.app;
        Title->SetText(app.localization().value->GdprTitle(AppInfo::kProductName));
        // Only a stored OptIn turns a switch on. NotAffected and OptOut both show as off, so
        // nothing is agreed to in advance.
        Advertising.SetOn(app.gdprAdvertising().Value == GdprStatus::OptIn);
        Analytics.SetOn(app.gdprAnalytics().Value == GdprStatus::OptIn);
        Age.SetOn(app.gdprAge().Value == GdprStatus::OptIn);
        // Has to follow `Age.SetOn`, since it reads that switch.
        UpdateStartButton();
    }

    // Sets the button again once the base class has resumed, so that it agrees with the age
    // switch.
    void Resume(Completion onComplete) override {
        ModalUiPopup::Resume(std::move(onComplete));
        UpdateStartButton();
    }

    void AddListeners() override {
        GameContext& game = _contexts->game;
        for (ConsentRow* row : {&Advertising, &Analytics, &Age}) {
            row->AddListeners(*this, game, [this] { UpdateStartButton(); });
        }
        StartButton->AddClickListener(*this, [this] { Start(); });
        // `&game` refers to the context itself and not to the local reference, so it stays valid
        // after this method returns.
        DetailsButton->AddClickListener(*this, [&game] { CreateAppPopup(game, "GdprDetailsPopup"); });
    }

    void RemoveListeners() override {
        for (ConsentRow* row : {&Advertising, &Analytics, &Age}) row->RemoveListeners();
        for (UiButton* button : {StartButton, DetailsButton}) button->RemoveAllClickListeners();
    }

private:
    void UpdateStartButton() { StartButton->Element().SetEnabled(Age.IsOn()); }

    // The answers are stored before the next popup opens, because that one sets its switches from
    // them. With advertising on and analytics off, OptIn and OptOut are stored and
    // "GdprOptOutPopup" opens.
    void Start() {
        AppContext& app = _contexts->app;
        app.ReplaceGdprAdvertising(Advertising.Answer());
        app.ReplaceGdprAnalytics(Analytics.Answer());
        app.ReplaceGdprAge(Age.Answer());
        Close();
        if (Advertising.IsOn() && Analytics.IsOn()) {
            // Set here only when both are granted. Otherwise the opt-out popup or its confirmation
            // screen sets it, and until then the start-up goes on waiting.
            app.isContinueWithGdprConsent(true);
        } else {
            CreateAppPopup(_contexts->game, "GdprOptOutPopup");
        }
    }
};

void BuildGdprPopup(Builder& ui, GdprPopup& view) {
    ui.Popup({.Closable = false}, [&] {
        ui.Emblem("IconPrivacy");
        view.Title = ui.Title();
        ui.Label("Gdpr.Text", UiLabelStyle::GdprCopy);
        ui.Column([&] {
              view.Advertising.Build(ui, ConsentQuestion::Advertising);
              view.Analytics.Build(ui, ConsentQuestion::Analytics);
              view.Age.Build(ui, ConsentQuestion::Age);
          }).Gap(metrics::kSmallGap);
        ui.Row([&] {
            view.DetailsButton = ui.Button("DetailsButton", "Gdpr.DetailsButton", UiButtonStyle::Subtle);
            view.StartButton = ui.Button("StartButton", "Gdpr.StartButton", UiButtonStyle::Accent1);
        });
    });
}

const ViewTemplate kGdprPopup("GdprPopup", BuildGdprPopup);

}  // namespace
}  // namespace halvane
