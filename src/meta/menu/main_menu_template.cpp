/*
 * Builds the main menu's widgets and stores the buttons in the view, which later wires clicks and
 * animation to them. The screen is made first, then the top group and the bottom group, both
 * placed from the screen's edges. A game can pass its own logo and extra content through the
 * layout; the default template passes just a logo.
 */
#include "meta/menu/main_menu_template.h"

#include "app/localization/localization.h"
#include "services/rating/app_rating.h"
#include "services/xpromo/xpromo_view.h"

namespace halvane {
namespace {

using namespace metrics;

constexpr float kPlayHeight = 184;
constexpr float kPlayBottom = 168;  // above the banner

void BuildTop(Builder& ui, MainMenuView& view, const MainMenuLayout& layout) {
    // The reminder waits above the screen on its pivot, and slides down behind the settings button to rest below it.
    const auto reminder = ui.RoundButton("GdprReminderButton", "IconPrivacy").At(align::kTopLeft).Hidden();
    // With the pivot on the lower edge, y = 0 puts the whole button just above the screen, where
    // the view starts its slide.
    reminder.GetRect().SetPivot(align::kBottomLeft);
    // Resting height of the lower edge: margin, settings button, gap, then the reminder's own
    // height.
    reminder.GetRect().SetAnchoredPosition({kMargin, -(kMargin + 2 * kTouchSize + kGap)});
    view.GdprReminderButton = reminder;

    view.SettingsButton = ui.RoundButton("SettingsButton", "IconSettings").At(align::kTopLeft, {kMargin, -kMargin});
    ui.Row(layout.TopRightCorner).Align(align::kRight).Size(280, kTouchSize).At(align::kTopRight, {-kMargin, -kMargin});
    ui.LocalizedImage(layout.LogoKey).Named("Logo").Size(478, 136).At(align::kTop, {0, -184});
}

void BuildPlayButton(Builder& ui, MainMenuView& view, const Builder::Content& caption) {
    const auto play = ui.Button("PlayButton", "MainMenu.PlayButton", UiButtonStyle::Accent1, "IconPlay");
    view.PlayButton = play.Size(584, kPlayHeight).At(align::kBottom, {0, kPlayBottom});
    Part(*play->Label).FontSize(76);
    if (!caption) return;

    // Lifts the button's content by 24 to make room for the caption row at the foot.
    AnyPart(play->Content->GetNode()).GetRect().SetAnchoredPosition({0, 24});
    ui.Inside(AnyPart(*play->Face), [&] { ui.Row(caption).Size(520, 56).At(align::kBottom, {0, 20}); });
}

void BuildBottom(Builder& ui, MainMenuView& view, const MainMenuLayout& layout) {
    BuildPlayButton(ui, view, layout.PlayCaption);

    // Both columns grow upwards from beside the Play button.
    const auto side = [&](Vector2 corner, float x, const Builder::Content& content) {
        const auto column = ui.Column(content).Align(align::kBottom).Size(kTouchSize, 2 * kTouchSize + kGap);
        // Centres the lowest button on the Play button's height. Were kTouchSize 120, the column
        // would start at 168 + (184 - 120) / 2 = 200.
        column.At(corner, {x, kPlayBottom + (kPlayHeight - kTouchSize) / 2});
    };
    side(align::kBottomRight, -kMargin, layout.RightOfPlay);
    side(align::kBottomLeft, kMargin, [&] {
        view.InstagramButton = ui.RoundButton("InstagramButton", "IconCamera");
        view.RateButton = ui.RoundButton("RateButton", "IconStar");
    });

    const auto promotion = ui.Row([&] { BuildXpromoTile(ui); }).Align(align::kRight);
    // Starts one gap above the Play button's top edge, which is at 168 + 184 = 352.
    promotion.Width(kPopupWidth).At(align::kBottomRight, {-kMargin, kPlayBottom + kPlayHeight + kGap});

    // No button may lead nowhere.
    const Contexts& contexts = Contexts::sharedInstance();
    view.InstagramButton->GetNode().SetActive(!contexts.app.localization().value->LinksInstagram().empty());
    view.RateButton->GetNode().SetActive(AppRating::HasStorePage());
}

void BuildDefaultMainMenu(Builder& ui, MainMenuView& view) {
    BuildMainMenu(ui, view, {.LogoKey = "MainMenu.DefaultLogo.SpritePath"});
}

const ViewTemplate kMainMenu("MainMenu", BuildDefaultMainMenu);

}  // namespace

void BuildMainMenu(Builder& ui, MainMenuView& view, const MainMenuLayout& layout) {
    // Going back can't dismiss this menu; it closes when a round starts or the pause ends.
    ui.Screen({.CanGoBack = false, .Opaque = false}, {});
    BuildTop(ui, view, layout);
    BuildBottom(ui, view, layout);
}

}  // namespace halvane
