// The template "SkinScreen", and those of its pages, rows and tabs.
#include "engine/render/sprite.h"
#include "meta/currency/currency_ui_view.h"
#include "meta/skins/screen/skin_screen_view.h"
#include "util/assets/assets.h"

namespace halvane {
namespace {

using namespace metrics;

constexpr float kOfferHeight = 184;
constexpr float kBalanceWidth = 280;
constexpr float kArrowInset = 80;  // so that neither is taken for the back button

// The swipe handler sits on the scroll view's own node and knows both sides: it switches the
// scroll view's vertical movement on and off, and passes a swipe on to the page. Viewport is the
// content column, where Render puts its rows.
void BuildPage(Builder& ui, SkinScreenPageView& page) {
    const auto scroll = ui.Scroll({});
    // The padding keeps the badges and shadows of the outer cells clear of the scroll view's edge.
    const auto rows = ui.Find<engine::ColumnLayout>("Content").Padding({kMargin + 4, kMargin + 4, 24, 24});
    page.VerticalLayoutGroup = rows;
    page.Viewport = &rows.GetNode();
    auto& swipe = scroll.Add<PageScrollView>();
    swipe.Page = &page;
    swipe.Scroll = scroll.GetNode().Get<engine::ScrollView>();
}

// This gap also sets the distance between rows, because Render takes the row's spacing for the
// column unless the page is crowded. Aligning to the left keeps a short last row under the first
// columns.
void BuildRow(Builder&, engine::RowLayout& row) {
    Part(row).Gap(kGap).Align(align::kLeft);
}

void BuildTab(Builder& ui, engine::Image& tab) {
    ui.Root().Size(24);
    tab.SetSprite(engine::LoadSprite("Circle"));
    // A tab only marks a page and has no click listener, so it takes no touches.
    tab.SetRaycastTarget(false);
}

Part<UiImageButton> Arrow(Builder& ui, std::string name, std::string_view icon) {
    const auto button = ui.IconButton(std::move(name), icon);
    Part(*button->Image).Size(56);
    ui.Inside(AnyPart(*button->Face), [&] {
        // As the first sibling, the pale disc lies behind the icon.
        ui.Image("Circle").Size(96).Tint(palette::kAccent.WithAlpha(0.12f)).GetNode().SetAsFirstSibling();
    });
    // Both arrows start hidden, and ShowPageControls turns on the ones that lead somewhere. With
    // an empty catalogue it is not called.
    return button.Hidden();
}

// The page's title and tabs, between the two arrows.
void BuildPagination(Builder& ui, SkinScreenView& view) {
    view.LastPageButton = Arrow(ui, "LastPageButton", "IconBack").At(align::kLeft, {kArrowInset, 0});
    view.NextPageButton = Arrow(ui, "NextPageButton", "IconNext").At(align::kRight, {-kArrowInset, 0});
    const auto middle = ui.Column([&] {
        // Built empty: ShowPageControls sets a text key for each page, which is why the label is
        // marked as localizable below.
        view.Title = ui.Text({}, 54).Named("PageTitle").Height(80);
        // Left empty here; Link adds one tab for each page of the catalogue.
        view.Pager = &ui.Row().Named("Pager").Gap(kSmallGap).Height(24).GetNode();
    });
    // Each side keeps free the arrow's inset plus one touch size, so a long title does not run
    // under the arrows.
    middle.Gap(8).Fill(Insets::Symmetric(kArrowInset + kTouchSize, 0));
    view.Title->IsLocalizable = true;
    view.ActiveTabColor = palette::kAccent;
    view.InactiveTabColor = palette::kLine;
}

// A caption, and below it what the offer costs or gives.
UiButton* Offer(Builder& ui, std::string name, std::string_view key, UiButtonStyle style,
                const Builder::Content& terms) {
    const Color ink = style == UiButtonStyle::Reward ? palette::kInk : kWhite;
    const auto lines = [&] {
        ui.Label(key, UiLabelStyle::Title).FontSize(44).Tint(ink).Height(72);
        ui.Row(terms).Gap(12).Height(64);
    };
    const auto button = ui.Button(std::move(name), style, [&] { ui.Column(lines).Gap(0).GrowWidth(); });
    button->Content = nullptr;  // a price matters most while it is too high, so it is not faded
    // With a preferred width of 0, the length of a translated caption does not decide how much of
    // the row an offer asks for.
    button.Height(kOfferHeight).Layout().SetPreferredWidth(0);
    return button;
}

// All three offers are built once, and ShowPageControls activates those that the shown page calls
// for. The two random unlocks share a caption, so only the line of terms tells them apart: a coin
// price on one, a video and a dice on the other.
void BuildOffers(Builder& ui, SkinScreenView& view) {
    using enum UiButtonStyle;
    view.UnlockRandomMoneyButton =
        Offer(ui, "UnlockRandomMoneyButton", "SkinSelector.UnlockRandomButton", Accent1, [&] {
            const auto tag = ui.Row([&] {
                ui.Panel(palette::kCard, "Pill");
                ui.Image("Coin").Size(52);
                // Empty until RefreshOffers writes the price of the shown page's skin type.
                view.SkinCostText = ui.Text({}, 46).Named("SkinCost");
            });
            tag.Gap(12).Padding({8, 24, 0, 0});
        });
    view.UnlockRandomRewardedButton =
        Offer(ui, "UnlockRandomRewardedButton", "SkinSelector.UnlockRandomButton", Reward, [&] {
            ui.Icon("IconVideo").Size(64);
            ui.Icon("IconDice").Size(64);
        });
    view.GetMoneyThroughAdsButton =
        Offer(ui, "GetMoneyThroughAdsButton", "SkinSelector.GetMoneyThroughAdsButton", Reward, [&] {
            ui.Icon("IconVideo").Size(64);
            // Filled in by Link with the configured reward, as in "+50".
            view.AdRewardText = ui.Text({}, 50).Named("AdReward");
        });
}

void BuildSkinScreen(Builder& ui, SkinScreenView& view) {
    // The view keeps these templates for later: tabs are made in Link, pages and rows when a page
    // is first shown.
    view.PagePrefab = Assets::Load<engine::Template>(true, "SkinScreenPage");
    view.RowPrefab = Assets::Load<engine::Template>(true, "SkinScreenRow");
    view.PageTabPrefab = Assets::Load<engine::Template>(true, "SkinScreenTab");

    // Pages and offers slide by their anchors, from one edge of the screen to the other.
    const auto stage = [&] {
        // Pages and offers are siblings, so the offers can stay in place while the pages slide
        // past above them.
        view.PageContainer = ui.Box("Pages");
        const auto offers = ui.Row([&] { BuildOffers(ui, view); }).Named("Offers").Gap(24);
        // One small gap taller than the buttons, to make room for the padding. ShowBottomContainer
        // reads this height to decide where the pages end.
        offers.Padding({kMargin, kMargin, kSmallGap, 0}).Height(kOfferHeight + kSmallGap).At(align::kBottom);
        view.BottomContainer = &offers.GetRect();
    };
    // Sideways drags turn the pages here, so the screen's own swipe back is switched off.
    const auto body = ui.Screen({.TitleKey = "SkinSelector.Title", .SwipeBack = false}, [&] {
        ui.Box("Pagination", [&] { BuildPagination(ui, view); }).Height(kTouchSize);
        // The negative inset widens the stage by the screen's margin on both sides, so pages slide
        // right to the edges. The offers and the page content add the margin again as padding.
        ui.Box("Room", [&] { ui.Box("Stage", stage).Fill(Insets::Symmetric(-kMargin, 0)); }).GrowHeight();
    });
    body.Gap(0);

    // The balance stands only on the right, but the title gives up the same width on both sides
    // and so stays centred.
    ui.Find<UiLabel>("Title").Fill(Insets::Symmetric(kBalanceWidth + kSmallGap, 0));
    ui.Inside(ui.Find<engine::RectTransform>("Header"), [&] {
        const auto balance = ui.Row([&] { BuildBalance(ui); }).Named("MoneyPool");
        // The view keeps the balance as a group, so that it can be faded by its alpha without
        // moving the header.
        view.MoneyPool = &balance.Size(kBalanceWidth, kTouchSize).At(align::kRight).Group();
    });
}

// The names of the page, row and tab templates are the ones that BuildSkinScreen loads, so they
// must change in both places together.
const ViewTemplate kPage("SkinScreenPage", BuildPage);
const ViewTemplate kRow("SkinScreenRow", BuildRow);
const ViewTemplate kTab("SkinScreenTab", BuildTab);
const ViewTemplate kSkinScreen("SkinScreen", BuildSkinScreen);

}  // namespace
}  // namespace halvane
