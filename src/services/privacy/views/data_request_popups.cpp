// The popups in which the player asks for their data or for its deletion, and the one that says it did not work.
#include "engine/platform/device.h"
#include "services/privacy/gdpr_opt_out_helper.h"
#include "services/privacy/privacy_service.h"
#include "services/tracking/tracking_service.h"
#include "ui/builder/builder.h"
#include "ui/views/view_factories.h"
#include "util/logging/logger.h"

namespace halvane {
namespace {

// On the app's canvas, since during the start-up the game's is behind the splash screen.
void ShowFailure(GameContext& game) {
    CreateAppPopup(game, "GdprFailPopup");
}

// The form common to both requests. `BuildForm` sets the three pointers, `Link` fills in the
// advertising identifier, and each change of the address decides anew whether sending is possible.
// The subclasses supply only the test for the address and the sending itself.
class DataRequestPopup : public ModalUiPopup {
public:
    engine::TextField* EmailInputLabel = nullptr;
    engine::TextField* AdvertisingIdLabel = nullptr;
    UiButton* SendRequestButton = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override {
        ModalUiPopup::Link(contexts, entity);
        // This text is what the request carries later, because the click reads the identifier back
        // from the field.
        AdvertisingIdLabel->SetText(engine::Device::Instance().AdvertisingIdentifier());
        EmailInputLabel->OnChanged = [this](const std::string&) { UpdateSendButton(); };
        // Called once by hand, as no change has been reported yet and the button needs its first
        // state.
        UpdateSendButton();
    }

    void AddListeners() override {
        SendRequestButton->AddClickListener(
            *this, [this] { Send(EmailInputLabel->GetText(), AdvertisingIdLabel->GetText()); });
    }
    void RemoveListeners() override { SendRequestButton->RemoveAllClickListeners(); }

private:
    // Access takes any text that is not empty, while deletion wants the shape of an address: "me"
    // enables the first and not the second.
    virtual bool Accepts(const std::string& email) const = 0;
    virtual void Send(const std::string& email, const std::string& advertisingId) = 0;

    // An empty identifier keeps the button disabled whatever the player types, and since that
    // field is read-only they cannot fill it in themselves.
    void UpdateSendButton() {
        const bool isComplete = Accepts(EmailInputLabel->GetText()) && !AdvertisingIdLabel->GetText().empty();
        SendRequestButton->Element().SetEnabled(isComplete);
    }
};

class GdprAccessDataPopup final : public DataRequestPopup {
    bool Accepts(const std::string& email) const override { return !email.empty(); }

    void Send(const std::string& email, const std::string& advertisingId) override {
        // Known at once, unlike the outcome of a deletion. On failure the form stays open with
        // what was typed, and the failure popup is shown as well.
        if (!GdprOptOutHelper::OpenAccessDataMail(*_contexts, email, advertisingId))
            return ShowFailure(_contexts->game);
        Close();
    }
};

// Deletion is answered later by a server. The loading flag is raised before the request and
// lowered by its callback, and the form closes only on success, so that the player can try again
// after a failure.
class GdprDeleteDataPopup final : public DataRequestPopup {
    bool Accepts(const std::string& email) const override { return GdprOptOutHelper::LooksLikeEmailAddress(email); }

    void Send(const std::string& email, const std::string& advertisingId) override {
        _contexts->app.isAsyncLoading(true);
        // The overlay has to go, and a failure has to be told, even if this popup is closed meanwhile.
        const auto onResult = [&contexts = *_contexts, popup = Ref<EngineView>(this)](const WebResponse& response) {
            // Comes before the outcome is looked at, so success and failure both lower the flag.
            contexts.app.isAsyncLoading(false);
            if (!response.Success) {
                // Only the error goes to the log. Neither the address nor the key may be added
                // here.
                Logger("GdprDeleteDataPopup").Warn("The delete request failed: {}", response.Error.value_or(""));
                ShowFailure(contexts.game);
            } else if (popup) {
                // The reference is tested first because the player may have closed the popup
                // before the answer came.
                popup->Close();
            }
            // Reached on both outcomes, and even when the popup is gone.
            TrackingService::Instance().TrackButtonClicked("delete_my_data", response.Success ? "success" : "fail");
        };
        // Bound to the service and not to this popup, or closing the form would lose the answer.
        // For the same reason the callback holds the contexts and a reference to the popup instead
        // of a bare `this`.
        GdprOptOutHelper::SendDeleteDataRequest(*_contexts, email, engine::Device::Instance().UniqueIdentifier(),
                                                advertisingId, PrivacyService::Instance().Bind(onResult));
    }
};

class GdprFailPopup final : public ModalUiPopup {
public:
    UiButton* OkButton = nullptr;

    void AddListeners() override {
        OkButton->AddClickListener(*this, [this] { Close(); });
    }
    void RemoveListeners() override { OkButton->RemoveAllClickListeners(); }
};

// Takes the base class, so one function fills in the controls of both forms. Only the style of the
// send button differs.
void BuildForm(Builder& ui, DataRequestPopup& view, UiButtonStyle sendStyle) {
    // One key yields two texts: "Gdpr.Data.EmailLabel" for the caption and
    // "Gdpr.Data.EmailLabel.Placeholder" for the empty field. `input` is assigned inside the
    // column's content, which must therefore run before the return.
    const auto field = [&](std::string name, const std::string& key) {
        engine::TextField* input = nullptr;
        ui.Column([&] {
              ui.Label(key, UiLabelStyle::GdprCopy).Align(align::kLeft);
              input = ui.Field(std::move(name), key + ".Placeholder");
          }).Gap(8);
        return input;
    };
    view.EmailInputLabel = field("EmailInputLabel", "Gdpr.Data.EmailLabel");
    view.AdvertisingIdLabel = field("AdvertisingIdLabel", "Gdpr.Data.AdvertisingIdLabel");
    view.AdvertisingIdLabel->SetReadOnly(true);
    // Small enough for all 36 characters.
    for (UiLabel* label : view.AdvertisingIdLabel->GetNode().GetAllInChildren<UiLabel>()) {
        Part(*label).FontSize(32).Tint(palette::kMutedInk);
    }
    view.SendRequestButton = ui.Button("SendRequestButton", "Gdpr.Data.SendButton", sendStyle);
}

void BuildAccessDataPopup(Builder& ui, GdprAccessDataPopup& view) {
    ui.Popup({}, [&] {
        ui.Emblem("IconMail");
        ui.Title("Gdpr.Data.Access.Title");
        ui.Copy("Gdpr.Data.Access.Subtitle");
        BuildForm(ui, view, UiButtonStyle::Accent1);
    });
}

void BuildDeleteDataPopup(Builder& ui, GdprDeleteDataPopup& view) {
    ui.Popup({}, [&] {
        ui.Emblem("IconTrash", palette::kDanger);
        ui.Title("Gdpr.Data.Delete.Title");
        ui.Copy("Gdpr.Data.Delete.Subtitle");
        BuildForm(ui, view, UiButtonStyle::Decline);
    });
}

void BuildFailPopup(Builder& ui, GdprFailPopup& view) {
    ui.Popup({}, [&] {
        ui.Emblem("IconWarning", palette::kDanger);
        ui.Title("Gdpr.Fail.Title");
        ui.Copy("Gdpr.Fail.Subtitle");
        view.OkButton = ui.Button("OkButton", "Gdpr.Fail.ContinueButton", UiButtonStyle::Accent1);
    });
}

// These names are the ones passed to `CreateAppPopup`, so a change must be made in both places.
const ViewTemplate kAccessDataPopup("GdprAccessDataPopup", BuildAccessDataPopup);
const ViewTemplate kDeleteDataPopup("GdprDeleteDataPopup", BuildDeleteDataPopup);
const ViewTemplate kFailPopup("GdprFailPopup", BuildFailPopup);

}  // namespace
}  // namespace halvane
