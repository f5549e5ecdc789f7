// The builder's buttons, switches and fields, and the animations that go on them.
#include "engine/math/math.h"
#include "ui/builder/builder.h"

namespace halvane {
namespace {

using namespace metrics;

// The "Button" sprite ends in a lip of this height, so its content sits that much higher.
constexpr float kLip = 12;

// Icons are white, to be tinted; any other sprite has colours of its own.
bool IsIcon(std::string_view sprite) {
    // Goes by the prefix alone: "IconNext" is an icon, while "Coin" and an empty name are not.
    return sprite.starts_with("Icon");
}

}  // namespace

// The node itself is the hit area, so that it keeps its size while the face sinks.
template <class Widget>
Part<Widget> Builder::AddButton(std::string name, const std::function<void(Widget&)>& face) {
    // The tint comes before the UiElement is added, so it does not mark the button as keeping its
    // own look. TapArea does that itself.
    const auto hitArea = Image({}).Named(std::move(name)).Tint(kClear);
    hitArea->Image->SetRaycastTarget(true);
    hitArea.Add<UiElement>();
    auto& button = hitArea.Add<Widget>();
    button.HitArea = hitArea;
    // `HitArea` is set by the time `face` runs, and TapArea relies on it. `Face` is assigned only
    // after Box returns, so a `face` callback must not use it.
    Inside(hitArea, [&] { button.Face = &Box("Face", [&] { face(button); }).GetNode(); });
    return Part(button);
}

void Builder::SizeAsBar(AnyPart part) const {
    // A later Width still wins, because setting an extent clears the flexible share on that axis.
    Part(part.GetRect()).Height(kTouchSize).GrowWidth();
}

Part<UiButton> Builder::Button(std::string name, UiButtonStyle style, const Content& content) {
    const auto button = AddButton<UiButton>(std::move(name), [&](UiButton& widget) {
        widget.Style = style;
        widget.Image = Panel(kWhite, "Button");
        // A bare button has no edge to keep its text away from.
        const Insets padding = style == UiButtonStyle::Subtle ? Insets::All(8) : Insets{kGap, kGap, 8, 8 + kLip};
        // Only the row gets the CanvasGroup, so the content can be handled apart from the panel
        // behind it. Except for Subtle, the bottom padding is 8 + 12 = 20, which keeps the row off
        // the lip.
        widget.Content = &Row(content).Gap(kSmallGap).Padding(padding).Group();
    });
    SizeAsBar(button);
    return button;
}

Part<UiButton> Builder::Button(std::string name, std::string_view key, UiButtonStyle style, std::string_view icon) {
    // The theme is read while the template is being built, so the shared contexts must hold it by
    // then.
    const UiLabelStyle labelStyle = Contexts::sharedInstance().config.theme().StyleOf(style).LabelStyle;
    UiImage* image = nullptr;
    UiLabel* label = nullptr;
    const auto button = Button(std::move(name), style, [&] {
        if (!icon.empty()) image = Icon(icon, kWhite);
        label = Label(key, labelStyle);
    });
    // A sprite with colours of its own is shown but left out of `Icon`, so code that works through
    // that pointer does not reach it. With no icon the pointer is null as well.
    button->Icon = IsIcon(icon) ? image : nullptr;
    button->Label = label;
    return button;
}

Part<UiButton> Builder::TapArea(std::string name, const Content& content) {
    return AddButton<UiButton>(std::move(name), [&](UiButton& button) {
        button.Element().IsThemeable = false;
        // The clear hit area doubles as the button's image, since there is no panel. Its element
        // is not themeable, so that the theme gives it no look.
        button.Image = button.HitArea;
        if (content) content();
    });
}

Part<UiImageButton> Builder::RoundButton(std::string name, std::string_view icon) {
    const auto face = [&](UiImageButton& button) {
        // The insets of -4 make the disc 8 larger than the button in both directions. The icon
        // sits 4 above the centre.
        Image("RoundButton").Named("Disc").Fill(Insets::All(-4));
        button.Image = Icon(icon).At(align::kCenter, {0, 4});
    };
    return AddButton<UiImageButton>(std::move(name), face).Size(kTouchSize);
}

Part<UiImageButton> Builder::IconButton(std::string name, std::string_view icon) {
    const auto face = [&](UiImageButton& button) { button.Image = Icon(icon); };
    return AddButton<UiImageButton>(std::move(name), face).Size(kTouchSize);
}

Part<UiBottomUiButton> Builder::BottomButton(std::string name, std::string_view key, std::string_view icon) {
    const auto button = AddButton<UiBottomUiButton>(std::move(name), [&](UiBottomUiButton& widget) {
        Shadow();
        widget.Frame = Panel(palette::kCard, "Button");
        const auto row = Row([&] {
            widget.Icon = Icon(icon);
            widget.Label = Label(key, UiLabelStyle::ButtonText).Tint(palette::kInk);
        });
        row.Gap(kSmallGap).Padding({kGap, kGap, 8, 8 + kLip});
    });
    // Here the group is on the button's own node and covers frame and row together, unlike in
    // Button, where it covers the row alone.
    button->CanvasGroup = &button.Group();
    SizeAsBar(button);
    return button;
}

Part<UiSwitch> Builder::Switch(std::string name) {
    const auto hitArea = Image({}).Named(std::move(name)).Tint(kClear).Size(152, 136);
    hitArea->Image->SetRaycastTarget(true);
    hitArea.Add<UiElement>();
    auto& toggle = hitArea.Add<UiSwitch>();
    toggle.ToggleOnPosition = {32, 0};
    toggle.ToggleOffPosition = {-32, 0};
    Inside(hitArea, [&] {
        // Added from back to front: the knob has to lie over the other two.
        toggle.Outer = Image("SwitchOuter");
        toggle.Inner = Image("SwitchInner");
        toggle.Knob = Image("SwitchKnob");
    });
    return Part(toggle);
}

Part<UiButton> Builder::ListRow(std::string name, std::string_view key, std::string_view icon, UiButtonStyle style,
                                const Content& end) {
    UiLabel* label = nullptr;
    const auto button = Button(std::move(name), style, [&] {
        if (!icon.empty()) Icon(icon, palette::kAccent);
        // A part of no width still adds a gap: icon and caption end up two kSmallGap apart instead
        // of one. Without an icon it sets the caption in by one gap.
        Space(0);
        // The caption takes the room left over, which pushes the chevron or switch to the far end.
        label = Label(key, UiLabelStyle::ButtonText).Align(align::kLeft).GrowWidth();
        end();
    });
    // Only the label is handed to the button. The icon is not, and keeps its accent colour.
    button->Label = label;
    // Replaces the height from SizeAsBar; the growing width stays.
    return button.Height(160);
}

Part<UiButton> Builder::ListButton(std::string name, std::string_view key, std::string_view icon, UiButtonStyle style) {
    return ListRow(std::move(name), key, icon, style, [&] { Icon("IconNext", palette::kMutedInk).Size(56); });
}

SwitchRowParts Builder::SwitchRow(const std::string& name, std::string_view key, std::string_view icon,
                                  UiButtonStyle style) {
    UiSwitch* toggle = nullptr;
    const auto button = ListRow(name + "Button", key, icon, style, [&] { toggle = Switch(name + "Switch"); });
    // The row's button must get the click even when it lands on the switch, so the switch's own
    // hit area lets the pointer through. ListRow has already run the callback, so `toggle` is set.
    toggle->GetNode().Get<engine::Image>()->SetRaycastTarget(false);
    return {button, Part(*toggle)};
}

Part<engine::TextField> Builder::Field(std::string name, std::string_view placeholderKey) {
    const auto frame = Image("Field").Named(std::move(name));
    frame->Image->SetKeepAspect(false);
    frame->Image->SetRaycastTarget(true);
    // Undoes the fixed size that Image took from the sprite. It stretches the rect directly
    // because Fill would take the field out of its row or column.
    frame.GetRect().Stretch();
    SizeAsBar(frame);

    auto& field = frame.Add<engine::TextField>();
    const auto labels = [&] {
        const auto placeholder = Label(placeholderKey, UiLabelStyle::InputFieldPlaceholderPopup).Align(align::kLeft);
        const auto text = Label({}, UiLabelStyle::InputFieldPopup).Align(align::kLeft);
        // Label turns shrinking on for every text. The typed text sets it back to 0, while the
        // placeholder keeps it.
        text->Label->SetShrinkToFit(0);
        field.SetLabels(*text->Label, placeholder->Label);
    };
    Inside(frame, [&] { Box("TextArea", labels).Fill(Insets::Symmetric(40, kSmallGap)); });
    return Part(field);
}

UiGlint* Builder::Glint(UiButtonBase& button) {
    engine::RectTransform* stripe = nullptr;
    // The button must come from AddButton, which sets `Face`. Inside the face the stripe moves
    // with it when it sinks, and coming last it lies over the content.
    Inside(AnyPart(*button.Face), [&] {
        // Clipping is rectangular, so the window stays clear of the rounded corners.
        const auto window = Box("GlintWindow", [&] { stripe = &Image("Glint").Size(144, 480).Hidden().GetRect(); });
        // The bottom inset also leaves out the lip, so the stripe crosses just the flat part of
        // the face.
        window.Fill({kGap, kGap, 0, kLip}).Add<engine::RectClip>();
    });
    stripe->GetNode().SetLocalRotation(AngleAxis(-20, kForward));
    return &button.GetNode().Add<UiGlint>(*stripe);
}

UiNotification* Builder::Notification(AnyPart part) {
    engine::RectTransform* bubble = nullptr;
    // At takes the badge out of the layout when the part is a row or column. The offset lets it
    // stick out 4 past the top right corner.
    Inside(part, [&] { bubble = &Image("Badge").At(align::kTopRight, {4, 4}).Hidden().GetRect(); });
    return &part.Add<UiNotification>(*bubble);
}

}  // namespace halvane
