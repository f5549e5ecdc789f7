/*
 * Builds the settings screen and ties its switches to flags in the contexts. A click only flips a
 * flag, and the listeners made in Link then move the switch, so a change from elsewhere shows as
 * well. Show inserts the flights of the buttons into the screen's own animation, which delays its
 * completion and so keeps the buttons deaf until the last has landed.
 */
#include "ui/settings/settings_screen_view.h"

#include "engine/tween/rect_tweens.h"
#include "services/rating/app_rating.h"
#include "services/tracking/tracking_service.h"
#include "ui/builder/builder.h"
#include "ui/views/view_factories.h"

namespace halvane {
namespace {

using namespace metrics;

constexpr float kFlightDuration = 0.5f;
// The four flights start at 0, 0.03, 0.06 and 0.09 seconds, so the last one ends at 0.59.
constexpr float kFlightStagger = 0.03f;

// With its slot, so that it leaves no gap.
void SetShown(UiButton& button, bool shown) {
    button.GetNode().SetActive(shown);
    button.GetNode().Parent()->SetActive(shown);
}

void BuildSettingsScreen(Builder& ui, SettingsScreenView& view) {
    // The row is made inside the box's callback, which makes the slot the button's parent, as
    // SetShown relies on. The slot's fixed height holds the place in the column while the button
    // flies. On a canvas 1080 wide the button gets 1080 - 96 = 984.
    const auto slot = [&](const std::function<Part<UiButton>()>& row) {
        UiButton* button = nullptr;
        ui.Box("Slot", [&] { button = row().Width(engine::kCanvasSize.x - 2 * kMargin); }).Height(160);
        return button;
    };
    // The switch comes back through the reference, which is the view's own field, since the return
    // value is already taken by the button.
    const auto switchSlot = [&](const char* name, const char* key, const char* icon, UiSwitch*& toggle) {
        return slot([&] {
            const SwitchRowParts row = ui.SwitchRow(name, key, icon);
            toggle = row.Switch;
            return row.Button;
        });
    };

    ui.Screen({.TitleKey = "Settings.Title"}, [&] {
        ui.Space(0);
        view.SoundButton = switchSlot("Sound", "Settings.SoundButton", "IconSound", view.SoundSwitch);
        view.VibrationButton =
            switchSlot("Vibration", "Settings.VibrationButton", "IconVibration", view.VibrationSwitch);
        view.RateButton = slot([&] { return ui.ListButton("RateButton", "Settings.RateButton", "IconStar"); });
        view.GdprButton = slot([&] { return ui.ListButton("GdprButton", "Settings.GdprOptOutButton", "IconPrivacy"); });
        ui.Spring();
        ui.Image("LogoMark").Size(280);
        ui.LocalizedImage("MainMenu.DefaultLogo.SpritePath").Size(408, 116);
        ui.Spring();
    });
    // Decided once, when the template is built. The privacy row depends on flags of the contexts,
    // so Link decides that one each time.
    SetShown(*view.RateButton, AppRating::HasStorePage());
}

const ViewTemplate kSettingsScreen("SettingsScreen", BuildSettingsScreen);

}  // namespace

void SettingsScreenView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    _audioListener.Create(contexts.audio).AddAnyMutedListener(*this);
    _audioListener->AddAnyMutedRemovedListener(*this);
    _appListener.Create(contexts.app).AddAnyVibrationEnabledListener(*this);
    _appListener->AddAnyVibrationEnabledRemovedListener(*this);

    // The flag says muted and the switch says sound, hence the negation. The listeners report only
    // later changes, so the present values have to be read here.
    SoundSwitch->SetIsToggled(!contexts.audio.isMuted(), false);
    VibrationSwitch->SetIsToggled(contexts.app.isVibrationEnabled(), false);
    SetShown(*GdprButton, contexts.app.isUserAffectedByGdpr() || contexts.app.isUserAffectedByCcpa());
}

void SettingsScreenView::OnDestroyed(GameEntity& entity) {
    ModalUiScreen::OnDestroyed(entity);
    // Link creates both listeners anew, so they last only as long as the link to the entity.
    _audioListener.Reset();
    _appListener.Reset();
}

void SettingsScreenView::Show(Completion onComplete) {
    // This must come first: ShowTween is empty until the widget has entered the Show state, and
    // the flights would have nothing to join.
    ModalUiScreen::Show(std::move(onComplete));
    float start = 0;
    for (UiButton* button : AnimatedButtons()) {
        engine::RectTransform& rect = button->GetRect();
        const float bottom = rect.AnchorMin().y, top = rect.AnchorMax().y;
        // The anchors 1.5 and 0.5 are the centre of the slot, one slot width to the right and in
        // place. The vertical anchors are kept, as only the horizontal ones fly.
        rect.SetAnchors({1.5f, bottom}, {1.5f, top});
        const auto flight = engine::TweenAnchors(rect, {0.5f, bottom}, {0.5f, top}, kFlightDuration);
        GetUiScreen().ShowTween().Insert(start, flight.SetEase(engine::Ease::OutBack));
        start += kFlightStagger;
    }
}

// A screen that covered this one during the fly-in has cut it short.
void SettingsScreenView::Resume(Completion onComplete) {
    // Suspend kills the flights where they are, perhaps with a button at 1.2, and the animation of
    // Resume moves only the screen. Without this step such a button would stay off its place.
    for (UiButton* button : AnimatedButtons()) {
        engine::RectTransform& rect = button->GetRect();
        rect.SetAnchors({0.5f, rect.AnchorMin().y}, {0.5f, rect.AnchorMax().y});
    }
    ModalUiScreen::Resume(std::move(onComplete));
}

// The widget calls this when Show or Resume has ended, and RemoveListeners when Hide, Suspend or a
// drag begins.
void SettingsScreenView::AddListeners() {
    SoundButton->AddClickListener(*this, [this] { ToggleSound(); });
    VibrationButton->AddClickListener(*this, [this] { ToggleVibration(); });
    RateButton->AddClickListener(*this, [] { AppRating::Rate(); });
    GdprButton->AddClickListener(*this, [this] { CreateGamePopup(_contexts->game, "GdprOptOutPopup"); });
}

void SettingsScreenView::RemoveListeners() {
    // Includes buttons that are not shown, since AddListeners does not skip them either.
    for (UiButton* button : AnimatedButtons()) button->RemoveAllClickListeners();
}

void SettingsScreenView::ToggleSound() {
    const bool muted = !_contexts->audio.isMuted();
    _contexts->audio.isMuted(muted);
    // The event speaks of the sound, so a mute is tracked as "off".
    TrackingService::Instance().TrackButtonClicked("sound", muted ? "off" : "on");
}

void SettingsScreenView::ToggleVibration() {
    AppContext& app = _contexts->app;
    const bool enabled = !app.isVibrationEnabled();
    app.isVibrationEnabled(enabled);
    TrackingService::Instance().TrackButtonClicked("vibration", enabled ? "on" : "off");
    // The flag is already set by now, so the player feels the vibration that was just switched on.
    // Switching it off gives no feedback.
    if (enabled) app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
}

}  // namespace halvane
