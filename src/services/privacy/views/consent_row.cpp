/*
 * Builds one consent question as a switch with a details button, and connects the controls for the
 * view that owns the row. A table gives each question its control name, text key and details
 * popup. `Build` has to run first, since it sets the pointers that the other methods use without a
 * check.
 */
#include "services/privacy/views/consent_row.h"

#include "ui/views/view_factories.h"

namespace halvane {
namespace {

struct Question {
    const char* Name;
    const char* TextKey;
    const char* DetailsPopup;
};

// In the order of ConsentQuestion.
constexpr Question kQuestions[] = {
    {"Advertising", "Gdpr.Advertising", "GdprAdvertisingPartnersPopup"},
    {"Analytics", "Gdpr.Analytics", "GdprAnalyticsPartnersPopup"},
    {"Age", "Gdpr.Age", "GdprPrivacyPolicyPopup"},
};

}  // namespace

void ConsentRow::Build(Builder& ui, ConsentQuestion question) {
    // The enum value is the index: Age is 2 and takes the third entry. A new question needs its
    // entry at the same position.
    const Question& shown = kQuestions[static_cast<int>(question)];
    const std::string name = shown.Name;
    _detailsPopup = shown.DetailsPopup;

    const auto row = ui.Row([&] {
        const SwitchRowParts parts = ui.SwitchRow(name, shown.TextKey, {}, UiButtonStyle::Button);
        _button = parts.Button.Height(152);
        _switch = parts.Switch;
        Part(*_button->Label).FontSize(42);
        _detailsButton = ui.IconButton(name + "DetailsButton", "IconInfo").Width(136);
    });
    // The icon has room of its own around it, which may reach into the card's padding.
    row.Gap(0).Padding({0, -metrics::kGap, 0, 0});
}

// The listeners capture `this`, so the row must stay at its address while they are attached.
void ConsentRow::AddListeners(const Trackable& view, GameContext& game, std::function<void()> onChange) {
    // The state is read at the click, not when the listener is added, so the button flips whatever
    // the switch shows by then.
    _button->AddClickListener(view, [this] { _switch->SetIsToggled(!IsOn(), true); });
    _detailsButton->AddClickListener(view, [this, &game] { CreateAppPopup(game, _detailsPopup); });
    if (onChange) _switch->AddToggleListener(view, std::move(onChange));
}

void ConsentRow::RemoveListeners() {
    _button->RemoveAllClickListeners();
    _detailsButton->RemoveAllClickListeners();
    _switch->RemoveAllToggleListeners();
}

}  // namespace halvane
