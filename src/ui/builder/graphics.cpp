// The builder's texts and pictures.
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "ui/builder/builder.h"

namespace halvane {
namespace {

constexpr float kSmallestFont = 20;

// An empty name is allowed and means no sprite. A name that cannot be loaded throws, so a misspelt
// one fails while the template is built instead of showing nothing.
SpritePtr RequireSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    if (SpritePtr sprite = engine::LoadSprite(name)) return sprite;
    throw engine::ResourceError("sprites/" + std::string(name) + ".svg", "the file is missing");
}

template <class Widget = UiImage>
Part<Widget> AddImage(AnyPart part, std::string_view sprite) {
    auto& image = part.Add<engine::Image>();
    image.SetSprite(RequireSprite(sprite));
    // Off by default, so that pictures lying over a button do not take its clicks. Parts that need
    // the pointer turn it on afterwards.
    image.SetRaycastTarget(false);
    auto& widget = part.Add<Widget>();
    widget.Image = &image;
    return Part(widget);
}

}  // namespace

Part<UiLabel> Builder::Label(std::string_view key, UiLabelStyle style) {
    const AnyPart part = Add("Label");
    part.Add<UiElement>();
    auto& label = part.Add<UiLabel>();
    label.Label = &part.Add<engine::Text>();
    label.Label->SetShrinkToFit(kSmallestFont);
    label.Style = style;
    // Without a key the label is marked as not localizable, and its text is left to SetText. The
    // text component and style are in place before UpdateState is called.
    label.IsLocalizable = !key.empty();
    label.UpdateState();
    label.SetLocalizeTextKey(key);
    return Part(label);
}

Part<UiLabel> Builder::Title(std::string_view key) {
    // Depends on the root, not on the parent: before Popup has been called, or in a template
    // without it, this gives the screen's style.
    return Label(key, _root.Get<UiPopup>() ? UiLabelStyle::PopupTitle : UiLabelStyle::Title).Named("Title");
}

Part<UiLabel> Builder::Copy(std::string_view key) {
    return Label(key, _root.Get<UiPopup>() ? UiLabelStyle::PopupCopy : UiLabelStyle::Copy).Named("Copy");
}

Part<UiLabel> Builder::Text(std::string_view text, float size, Color color) {
    // The Title style is just a start: setting the size or tint also marks the label as not
    // themeable, so both values last.
    const auto label = Label({}, UiLabelStyle::Title).Named("Text").FontSize(size).Tint(color);
    label->SetText(text);
    return label;
}

Part<UiLabel> Builder::LinkLabel(std::string_view key) {
    const auto label = Label(key, UiLabelStyle::GdprCopy);
    // The click handler sits on the same node as the text, so the text itself has to receive the
    // pointer.
    label->Label->SetRaycastTarget(true);
    auto& link = label.Add<UiLabelLink>();
    link.ClickHandler = &label.Add<OnPointerClickHandler>();
    link.Label = label;
    return label;
}

Part<UiImage> Builder::Image(std::string_view sprite) {
    // The node is named after its sprite, so Image("Coin") can be found as "Coin" unless it is
    // renamed.
    const auto image = AddImage(Add(sprite.empty() ? "Image" : std::string(sprite)), sprite);
    image->Image->SetKeepAspect(true);
    // Without a sprite no size is set, and the part fills its parent or takes what its layout
    // gives. A later Size replaces this one.
    if (const SpritePtr& shown = image->GetSprite()) image.Size(shown->Size().x, shown->Size().y);
    return image;
}

Part<UiImage> Builder::Icon(std::string_view sprite, Color color) {
    return Image(sprite).Size(metrics::kIconSize).Tint(color);
}

Part<UiImage> Builder::Panel(Color color, std::string_view sprite) {
    // Bypasses Image, which would fix the sprite's size and aspect; a panel has to stretch freely.
    return AddImage(Add("Panel"), sprite).Tint(color).Fill();
}

Part<UiImage> Builder::Shadow() {
    // Reaches past the parent on all sides, and twice as far below (56) as above (28), so that the
    // shadow seems to fall downwards.
    return Panel(palette::kShadow, "Shadow").Named("Shadow").Fill({-40, -40, -28, -56});
}

Part<UiImage> Builder::Emblem(std::string_view icon, Color color) {
    // The disc has the icon's colour at 12 percent. An icon of 120 on a disc of 208 leaves 44 on
    // each side.
    const auto disc = Image("Circle").Named("Emblem").Size(208).Tint(color.WithAlpha(0.12f));
    Inside(disc, [&] { Icon(icon, color).Size(120); });
    return disc;
}

Part<UiImage> Builder::Divider() {
    return AddImage(Add("Divider"), {}).Tint(palette::kWell).Height(4);
}

Part<UiLocalizableImage> Builder::LocalizedImage(std::string_view key) {
    const auto image = AddImage<UiLocalizableImage>(Add("Image"), {});
    image->Image->SetKeepAspect(true);
    image->SetLocalizeImageKey(key);
    // The key must be set first, since it decides which sprite there is to measure. The size is
    // taken once, here, and does not follow a sprite that is chosen later.
    if (const SpritePtr& shown = image->GetSprite()) image.Size(shown->Size().x, shown->Size().y);
    return image;
}

Part<UiBackground> Builder::Background(UiBackgroundStyle style) {
    const auto image = Panel(kWhite, {}).Named("Background");
    image->Image->SetRaycastTarget(true);
    // Added after Panel has applied its tint, so the background stays themeable. A tint that a
    // caller chains on later, as Screen does, turns that off.
    image.Add<UiElement>();
    auto& background = image.Add<UiBackground>();
    background.Image = image;
    background.Style = style;
    return Part(background);
}

}  // namespace halvane
