/*
 * Applies outside state to image widgets: the theme's colours and sprites, the sprite for a
 * localization key, the safe area, and whether ads and a game are on. The localized image, the
 * background and the banner register for changes first and then bring themselves up to date,
 * because a change from before the registration does not reach them.
 */
#include "ui/widgets/images.h"

#include "app/localization/localization.h"
#include "engine/canvas/layout.h"
#include "engine/render/sprite.h"
#include "ui/safe_area/safe_area_util.h"

namespace halvane {

void UiThemeableImage::UpdateState() {
    if (Element().IsThemeable) SetColor(Theme().UiThemeableImage.Color);
}

void UiLocalizableImage::SetLocalizeImageKey(std::string_view key) {
    _localizeImageKey = key;
    Localize();
}

void UiLocalizableImage::Localize() {
    AppContext& app = Contexts::sharedInstance().app;
    if (!IsLocalizable || !app.hasLocalization()) return;
    const std::string name(app.localization().value->Item(_localizeImageKey));
    // With the text "title" and the language "de", "title_de" is tried first and "title" second.
    // An app without a language goes straight to "title".
    SpritePtr sprite = app.hasLanguage() ? engine::LoadSprite(name + "_" + app.language().Value) : nullptr;
    if (!sprite) sprite = engine::LoadSprite(name);
    if (sprite) SetSprite(std::move(sprite));
}

void UiLocalizableImage::OnEnable() {
    _listener.Create(Contexts::sharedInstance().app).AddAnyLocalizationListener(*this);
    // The table or the language may have changed while no listener was registered.
    Localize();
}

void UiBackground::UpdateState() {
    if (!Element().IsThemeable) return;
    const UiBackgroundStyleContent& content = Theme().StyleOf(Style);
    SetSprite(content.Sprite);
    SetColor(content.Color);
}

void UiBackground::OnAnySafeArea(AppEntity&, int top, int bottom, int, int) {
    // With top 100 and bottom 40, the centre moves up by 30 and the height grows by 140 before
    // conversion. With a centred pivot that is 100 more above and 40 more below.
    GetRect().SetAnchoredPosition({0, SafeAreaUtil::CalculatePhysicalHeight((top - bottom) / 2)});
    // The extra unit covers what the conversion rounds away.
    GetRect().SetSizeDelta({0, SafeAreaUtil::CalculatePhysicalHeight(top + bottom) + 1});
}

void UiBackground::OnEnable() {
    AppContext& app = Contexts::sharedInstance().app;
    _listener.Create(app).AddAnySafeAreaListener(*this);
    DeliverSafeArea(app, *this);
    // This override replaces the OnEnable of UiWidget, so the theme has to be applied here.
    UpdateState();
}

void UiBanner::SetBannerBackgroundColor(Color color) {
    GetNode().Get<engine::Image>()->SetColor(color);
}

void UiBanner::OnCreate() {
    Contexts& contexts = Contexts::sharedInstance();
    SetBannerBackgroundColor(contexts.config.theme().BannerBackgroundColor);
    GetNode().Get<engine::Image>()->SetBehaviourEnabled(false);

    // Registered once and not reset on disabling: UpdateVisibility deactivates this very node, and
    // the listener has to outlast that to show the banner again.
    AppEntity& listener = _listener.Create(contexts.app);
    listener.AddAnyAdsDisabledListener(*this);
    listener.AddAnyAdsDisabledRemovedListener(*this);
    listener.AddAnyActiveGameListener(*this);
    listener.AddAnyActiveGameRemovedListener(*this);
    listener.AddAnySafeAreaListener(*this);
    UpdateHeight();
    UpdateVisibility();
}

void UiBanner::UpdateVisibility() {
    AppContext& app = Contexts::sharedInstance().app;
    GetNode().SetActive(!app.areAdsDisabled() && app.isActiveGame());
}

void UiBanner::UpdateHeight() {
    const auto height = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(Height));
    GetRect().SetSizeDelta({0, height});
    GetNode().Get<engine::LayoutElement>()->SetPreferredHeight(height);
}

}  // namespace halvane
