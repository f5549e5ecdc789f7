/*
 * Fills labels from the text table, picks their fonts and opens clicked links. A new key, enabling
 * and a localization change all lead to Localize, which hands the text to the SetText of the
 * concrete label. For a UiLabel, a font listed for the current language comes before the theme's.
 */
#include "ui/widgets/labels.h"

#include "app/localization/localization.h"
#include "engine/platform/device.h"

namespace halvane {

void BaseLabel::SetLocalizeTextKey(std::string_view key) {
    _localizeTextKey = key;
    Localize();
}

void BaseLabel::Localize() {
    AppContext& app = Contexts::sharedInstance().app;
    if (IsLocalizable && app.hasLocalization()) SetText(app.localization().value->Item(_localizeTextKey));
}

void BaseLabel::OnEnable() {
    _listener.Create(Contexts::sharedInstance().app).AddAnyLocalizationListener(*this);
    UpdateState();
    Localize();
}

std::string BaseLabel::CurrentLanguage() {
    AppContext& app = Contexts::sharedInstance().app;
    return app.hasLanguage() ? app.language().Value : engine::Device::Instance().SystemLanguage();
}

void UiLabel::SetText(std::string_view text) {
    // The font is set again with each text, because a new language reaches the label here, and
    // UpdateState skips labels that are not themeable.
    Label->SetFont(GetFont(Theme().StyleOf(Style).Font));
    Label->SetText(text);
}

void UiLabel::UpdateState() {
    if (!Element().IsThemeable) return;
    const UiLabelStyleContent& content = Theme().StyleOf(Style);
    Label->SetFont(GetFont(content.Font));
    Label->SetColor(content.Color);
    Label->SetFontSize(content.MaxSize);
}

FontPtr UiLabel::GetFont(const FontPtr& styleFont) const {
    if (const auto* overwrite = FindOverwrite(Theme().FontOverwrite)) return overwrite->Font;
    if (Element().IsThemeable) return styleFont;
    // Going back to the font remembered in OnCreate undoes an overwrite once the language no
    // longer has one.
    return _initialFont ? _initialFont : Label->GetFont();
}

void UiLabelLink::OnCreate() {
    ClickHandler->OnPointerClicked.Add(*this,
                                       [this](const engine::PointerEvent& click) { OnLinkClick(click.Position); });
}

void UiLabelLink::OnLinkClick(Vector2 screenPoint) const {
    if (const auto link = Label->Label->LinkAt(screenPoint))
        engine::Device::Instance().OpenUrl(UseTextAsLink ? link->Text : link->Id);
}

}  // namespace halvane
