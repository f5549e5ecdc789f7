// The frames that make a template a popup or a screen.
#include "ui/builder/builder.h"
#include "ui/screens/back_area_view.h"

namespace halvane {

using namespace metrics;

Part<engine::ColumnLayout> Builder::Popup(const PopupFrame& frame, const Content& content) {
    _root.Add<UiElement>();
    // This has to be on the root before the content is built: Title and Copy look for it there to
    // choose the popup styles.
    auto& popup = _root.Add<UiPopup>();
    popup.CanvasGroup = &Root().Group();
    popup.Animate = frame.Animate;

    // The card is as tall as its content, up to what this column leaves clear of the top bar and the banner.
    const auto room = Column().Named("Frame").Padding(Insets::Symmetric(0, 176));
    engine::ColumnLayout* card = nullptr;
    Inside(room, [&] { card = Card(content).Width(kPopupWidth); });
    const Part body(*card);
    // The shadow is made by Panel too, but it is renamed, so it does not match this name.
    popup.Popup = card->GetNode().Find("Panel")->Get<UiImage>();

    // Added after the content so that it lies over it. It exists even when the popup is not
    // closable and is merely inactive, so `BackButton` is always set.
    Inside(body, [&] { popup.BackButton = RoundButton("BackButton", "IconClose").At(align::kTopRight, {48, 48}); });
    popup.BackButton->GetNode().SetActive(frame.Closable);
    // Replaces the card's even padding with one that is kSmallGap deeper at the top.
    return body.Padding({kCardPadding, kCardPadding, kCardPadding + kSmallGap, kCardPadding});
}

Part<engine::ColumnLayout> Builder::Screen(const ScreenFrame& frame, const Content& content) {
    _root.Add<UiElement>();
    auto& screen = _root.Add<UiScreen>();

    const auto background = Background();
    if (!frame.Opaque) background.Tint(kClear);
    if (frame.CanGoBack && frame.SwipeBack) {
        // Has no height, so it spans the screen's left edge. Coming before the page, it lies under
        // the page's controls and does not take their clicks.
        const auto edge = Image({}).Named("BackArea").Width(kTouchSize).At(align::kLeft);
        edge->Image->SetRaycastTarget(true);
        edge.Add<BackAreaView>();
    }

    const auto header = [&] {
        screen.BackButton = RoundButton("BackButton", "IconBack").At(align::kLeft);
        screen.BackButton->GetNode().SetActive(frame.CanGoBack);
        // The same room is left on both sides, though only the left has a button, so that the
        // title stays centred on the screen.
        Title(frame.TitleKey).Fill(Insets::Symmetric(kTouchSize + kSmallGap, 0));
    };
    engine::ColumnLayout* body = nullptr;
    const auto page = Column([&] {
        Box("Header", header).Height(kTouchSize);
        Space(kGap);
        // Growing takes up the spare height, which keeps the banner's room at the bottom.
        body = Column(content).Named("Body").Align(align::kTop).GrowHeight();
        BannerSpace();
    });
    // The default gap is dropped because the Space above sets the one gap wanted, between header
    // and body.
    page.Named("Page").Gap(0).Padding(Insets::All(kMargin));
    return Part(*body);
}

}  // namespace halvane
