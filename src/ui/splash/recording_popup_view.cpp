#include "ui/splash/recording_popup_view.h"

#include "app/config/app_config.h"
#include "engine/platform/device.h"
#include "ui/builder/builder.h"

namespace halvane {
namespace {

// Only testers see it, so its texts are not in the tables.
void BuildRecordingPopup(Builder& ui, RecordingPopupView& view) {
    ui.Popup({}, [&] {
        ui.Emblem("IconRecord", palette::kDanger);
        ui.Title()->SetText("Record your screen");
        ui.Copy()->SetText("To film a level, install a screen recorder.");
        const auto button = ui.Button("StoreButton", "", UiButtonStyle::Accent1);
        button->SetText("Open the store");
        view.Button = button;
    });
}

const ViewTemplate kRecordingPopup("RecordingPopup", BuildRecordingPopup);

}  // namespace

void RecordingPopupView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    Button->RemoveClickListener(*this);  // of an earlier use, when it is pooled
    Button->AddClickListener(
        *this, [&contexts] { engine::Device::Instance().OpenStorePage(contexts.config.app().ScreenRecorderAppId); });
}

}  // namespace halvane
