// Image widgets: plain, themed, localized, the full-screen background, and the space of the advertising banner.
#pragma once

#include "engine/canvas/image.h"
#include "ui/widgets/ui_element.h"

namespace halvane {

// Reaches a canvas image through a pointer that is used without a check, so Image has to be set
// before any accessor is called.
class UiImage : public engine::CanvasBehaviour {
public:
    engine::Image* Image = nullptr;

    const SpritePtr& GetSprite() const { return Image->GetSprite(); }
    void SetSprite(SpritePtr sprite) { Image->SetSprite(std::move(sprite)); }
    Color GetColor() const { return Image->GetColor(); }
    void SetColor(Color color) { Image->SetColor(color); }
    float Alpha() const { return Image->Alpha(); }
    void SetAlpha(float alpha) { Image->SetAlpha(alpha); }
};

// The counterpart of UiImage for a texture instead of a sprite. RawImage has to be set before the
// accessors are used.
class UiRawImage final : public engine::CanvasBehaviour {
public:
    engine::RawImage* RawImage = nullptr;

    const std::shared_ptr<const engine::Texture>& GetTexture() const { return RawImage->GetTexture(); }
    void SetTexture(std::shared_ptr<const engine::Texture> texture) { RawImage->SetTexture(std::move(texture)); }
    Color GetColor() const { return RawImage->GetColor(); }
    void SetColor(Color color) { RawImage->SetColor(color); }
    float Alpha() const { return RawImage->Alpha(); }
    void SetAlpha(float alpha) { RawImage->SetAlpha(alpha); }
};

// Takes its colour from the theme and leaves the sprite alone. UiWidget calls UpdateState on
// enabling, on a new theme, and when the element here or on the parent node is enabled or
// disabled.
class UiThemeableImage final : public UiWidget<UiImage> {
public:
    UiThemeableImageStyle Style = UiThemeableImageStyle::Ui;

    void UpdateState() override;
};

// Its key's text names a sprite. "<name>_<language>" is preferred, and without either the sprite stays.
class UiLocalizableImage final : public UiImage, public IAnyLocalizationListener {
public:
    // While false, Localize returns at once and a sprite set by hand stays. Setting it back to
    // true shows nothing new until Localize runs again.
    bool IsLocalizable = true;

    const std::string& LocalizeImageKey() const { return _localizeImageKey; }
    // Stores the key even when there is no localization yet; the listener or the next enabling
    // then applies it.
    void SetLocalizeImageKey(std::string_view key);
    void Localize();

    void OnAnyLocalization(AppEntity&, const std::shared_ptr<const Localization>&) override { Localize(); }

private:
    void OnEnable() override;
    void OnDisable() override { _listener.Reset(); }

    std::string _localizeImageKey;
    ecs::ListenerEntity<AppEntity> _listener;
};

// Fills its parent, and reaches on under the unsafe borders of the screen.
class UiBackground final : public UiWidget<>, public IAnySafeAreaListener {
public:
    // Sprite and colour go through this pointer, while the safe area changes the rect of the
    // widget itself. It has to be set before enabling, since a themeable background writes to it
    // there.
    UiImage* Image = nullptr;
    // Selects the theme entry that gives sprite and colour. A new value shows only when
    // UpdateState runs next.
    UiBackgroundStyle Style = UiBackgroundStyle::Background;

    const SpritePtr& GetSprite() const { return Image->GetSprite(); }
    void SetSprite(SpritePtr sprite) { Image->SetSprite(std::move(sprite)); }
    Color GetColor() const { return Image->GetColor(); }
    void SetColor(Color color) { Image->SetColor(color); }
    float Alpha() const { return Image->Alpha(); }
    void SetAlpha(float alpha) { Image->SetAlpha(alpha); }

    void UpdateState() override;
    // Uses the top and bottom borders only; those at the sides change nothing.
    void OnAnySafeArea(AppEntity& entity, int top, int bottom, int left, int right) override;

private:
    void OnEnable() override;
    void OnDisable() override { _listener.Reset(); }

    ecs::ListenerEntity<AppEntity> _listener;
};

// Keeps room in a layout while a game runs with ads. Its node needs an image and a layout element.
class UiBanner final : public engine::CanvasBehaviour,
                       public IAnyAdsDisabledListener,
                       public IAnyAdsDisabledRemovedListener,
                       public IAnyActiveGameListener,
                       public IAnyActiveGameRemovedListener,
                       public IAnySafeAreaListener {
public:
    // Converted by UpdateHeight. A value changed after creation takes effect only at the next safe
    // area callback.
    int Height = 150;  // screen pixels

    void SetBannerBackgroundColor(Color color);

    // None of these four callbacks carries the state. UpdateVisibility reads both flags again for
    // each, so the order in which they arrive does not matter.
    void OnAnyAdsDisabled(AppEntity&) override { UpdateVisibility(); }
    void OnAnyAdsDisabledRemoved(AppEntity&) override { UpdateVisibility(); }
    void OnAnyActiveGame(AppEntity&) override { UpdateVisibility(); }
    void OnAnyActiveGameRemoved(AppEntity&) override { UpdateVisibility(); }
    // The borders are ignored; the event only prompts a new conversion of Height.
    void OnAnySafeArea(AppEntity&, int, int, int, int) override { UpdateHeight(); }

private:
    void OnCreate() override;

    void UpdateVisibility();
    void UpdateHeight();

    ecs::ListenerEntity<AppEntity> _listener;
};

}  // namespace halvane
