// "ConsentAlertPrePopup1" and "ConsentAlertPrePopup2": the long and the short explanation before the tracking prompt.
#include "app/app_info.h"
#include "app/localization/localization.h"
#include "services/privacy/views/question_screen.h"
#include "services/tracking/tracking_service.h"

namespace halvane {
namespace {

using Result = ConsentAlertPrePopupResult;

// Serves both templates, which differ only in what they show. The builder must have set the
// pointers before `Link` uses the name label. Any of the three buttons leads to `Answer`, which
// tracks the choice, closes the screen and tells whoever asked.
class ConsentAlertPrePopupView final : public QuestionScreen {
public:
    UiLabel* GameName = nullptr;
    UiButton* AllowButton = nullptr;
    UiButton* DenyButton = nullptr;
    UiButton* LaterButton = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override {
        QuestionScreen::Link(contexts, entity);
        // Set here and not in the builder, because the header has the product name put into it.
        GameName->SetText(contexts.app.localization().value->ConsentAlertPopup1Header(AppInfo::kProductName));
    }

    void AddListeners() override {
        AllowButton->AddClickListener(*this, [this] { Answer(Result::Allow); });
        DenyButton->AddClickListener(*this, [this] { Answer(Result::Deny); });
        LaterButton->AddClickListener(*this, [this] { Answer(Result::Later); });
    }

    void RemoveListeners() override {
        for (UiButton* button : {AllowButton, DenyButton, LaterButton}) button->RemoveAllClickListeners();
    }

private:
    void Answer(Result result) {
        // `auto` makes a copy, which keeps the trigger and the callback usable after `Close()`,
        // whatever becomes of the entity.
        const auto request = LinkedEntity()->consentAlertPrePopup();
        TrackingService& tracking = TrackingService::Instance();
        // Each answer has its own tracking event, and all three carry the trigger that came with
        // the request. A new Result needs a case here, or it would be passed on untracked.
        switch (result) {
            case Result::Allow: tracking.TrackPreConsentAlertOk(request.Trigger); break;
            case Result::Deny: tracking.TrackPreConsentAlertCancel(request.Trigger); break;
            case Result::Later: tracking.TrackPreConsentAlertLater(request.Trigger); break;
        }
        // Closing comes before the callback, so whatever `OnComplete` starts finds this screen
        // already told to close.
        Close();
        request.OnComplete(result);
    }
};

// Lays out the parts both variants share, with `explanation` filling the gap between the name and
// the buttons. The callbacks capture by reference, so they have to run before this function
// returns.
void BuildPrePopup(Builder& ui, ConsentAlertPrePopupView& view, bool hasLogo, const Builder::Content& explanation) {
    QuestionScreen::BuildFrame(ui, [&] {
        if (hasLogo) ui.Image("LogoMark").Size(240);
        view.GameName = ui.Label({}, UiLabelStyle::PopupTitle);
        explanation();
        // The short variant uses the button texts of "Popup1" too, so changing one of these keys
        // changes both.
        view.AllowButton = ui.Button("AllowButton", "ConsentAlert.Popup1.Allow", UiButtonStyle::Accent1);
        view.DenyButton = ui.Button("DenyButton", "ConsentAlert.Popup1.Deny");
        view.LaterButton = ui.Button("LaterButton", "ConsentAlert.Popup1.Later", UiButtonStyle::Subtle);
    });
}

void BuildLongPrePopup(Builder& ui, ConsentAlertPrePopupView& view) {
    BuildPrePopup(ui, view, /*hasLogo=*/false, [&] {
        ui.Label("ConsentAlert.Popup1.Subheader", UiLabelStyle::GdprTitle);
        ui.Label("ConsentAlert.Popup1.TopText", UiLabelStyle::PopupCopy);
        ui.Label("ConsentAlert.Popup1.BottomText", UiLabelStyle::PopupCopy);
    });
}

void BuildShortPrePopup(Builder& ui, ConsentAlertPrePopupView& view) {
    BuildPrePopup(ui, view, /*hasLogo=*/true,
                  [&] { ui.Label("ConsentAlert.Popup2.TopText", UiLabelStyle::PopupCopy); });
}

const ViewTemplate kLongPrePopup("ConsentAlertPrePopup1", BuildLongPrePopup);
const ViewTemplate kShortPrePopup("ConsentAlertPrePopup2", BuildShortPrePopup);

}  // namespace
}  // namespace halvane
