// The look of the level-complete skin popup.
#include "meta/skins/progress/level_complete_skin_popup_view.h"

namespace halvane {
namespace {

using namespace metrics;

constexpr float kTileHeight = 496;
constexpr float kPrizeSize = 256;

// The skin's silhouette, which takes on its colours from the bottom up.
void BuildPicture(Builder& ui, SkinProgressView& view) {
    // Both pictures fill the same box and keep their aspect, so with the same sprite the coloured
    // one covers the silhouette exactly.
    const auto picture = [&](std::string name) {
        engine::Image* const image = ui.Image({}).Named(std::move(name)).Fill()->Image;
        image->SetKeepAspect(true);
        return image;
    };
    // The parts are made from back to front: the flare, the silhouette, then the colours that lie
    // over it.
    view.Flare = &BuildFlare(ui).Size(400).At(align::kCenter).GetNode();
    view.Icon = picture("SkinIcon");
    view.IconFill = picture("SkinIconFill");
    // Filled from the bottom, an amount of 0.3 colours the lowest 30 percent of the picture.
    view.IconFill->SetFillOrigin(engine::FillOrigin::Bottom);
}

SkinProgressView* BuildSkinProgress(Builder& ui) {
    const auto tile = ui.Column().Named("SkinProgress").Gap(kSmallGap).Padding(Insets::Symmetric(kGap, kSmallGap));
    auto& view = tile.Add<SkinProgressView>();
    // The first panel is the track. The second lies on it, and SkinProgressView::ShowProgress sets
    // how much of it is filled.
    const auto bar = [&] {
        ui.Panel(palette::kCard, "Pill");
        view.Fill = ui.Panel(palette::kAccent, "Pill").Named("Fill")->Image;
    };
    ui.Inside(tile, [&] {
        view.Frame = ui.Panel(palette::kWell)->Image;
        ui.Copy("SkinProgress.UnlockLabel").FontSize(38).Height(48);
        // The flare and both pictures share this node, so the offer can swell them with a single
        // tween.
        view.ImageGroup = &ui.Box("ImageGroup", [&] { BuildPicture(ui, view); }).Size(kPrizeSize).GetNode();
        ui.Box("Bar", bar).Height(32);
        const auto text = ui.Text({}, 50).Named("ProgressText").Height(80);
        view.ProgressText = text;
        // The text has a group of its own, so that LoseSkin can fade it out, change the words and
        // fade it in again while the rest of the tile stays.
        view.ProgressTextCanvasGroup = &text.Group();
    });
    // It asks for no width, and takes whatever the reward leaves.
    tile.GrowWidth().Layout().SetPreferredWidth(0);
    return &view;
}

// It lies over the Continue button, which comes only after the answer.
void BuildOffer(Builder& ui, SkinProgressView& view) {
    const auto offer = ui.Row([&] {
        view.LoseSkinButton = ui.Button("LoseSkinButton", "SkinProgress.LoseButton", UiButtonStyle::Subtle).Width(304);
        // Made without a label, since the words name the skin. CheckUnlock writes them through
        // ButtonLabel.
        view.GetSkinButton = ui.Button("GetSkinButton", {}, UiButtonStyle::Reward, "IconVideo");
    });
    offer.Named("SkinOffer").Gap(kSmallGap).Size(kPopupWidth - 2 * kCardPadding, kTouchSize);
    // One group fades both buttons together, and switching off its node takes the whole offer
    // away.
    view.ShowOnComplete = &offer.At(align::kBottom, {0, kCardPadding}).Group();
    view.ButtonLabel = view.GetSkinButton->Label;
    view.GetSkinButton->Animations.push_back(ui.Glint(*view.GetSkinButton));
}

}  // namespace

void BuildLevelCompleteSkinPopup(Builder& ui, LevelCompleteSkinPopupView& view, const Builder::Content& result) {
    const auto tiles = [&] {
        view.SkinProgress = BuildSkinProgress(ui);
        view.CurrencyReward = BuildBonusCurrency(ui, RewardShape::Tall);
    };
    BuildLevelEndPopup(ui, view, {.SubtitleKey = {}}, [&] {
        view.Result = &ui.Column(result).GetNode();
        // The gap here and the reward's preferred width are the full values, which the view reads
        // in OnCreate and then scales between 0 and 1.
        view.HorizontalLayoutGroup = ui.Row(tiles).Gap(24).Height(kTileHeight);
    });
    // Has to follow BuildLevelEndPopup, which makes the Continue button and runs the content that
    // sets SkinProgress. Both are dereferenced here.
    ui.Inside(AnyPart(*view.ContinueButton->GetNode().Parent()), [&] { BuildOffer(ui, *view.SkinProgress); });
}

}  // namespace halvane
