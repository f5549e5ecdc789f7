/*
 * Composes skin cells from one shared stack of layers. BuildCell makes the tile, card, picture,
 * lock and highlights and stores their nodes in the cell's view. Offer cells and veiled cells fill
 * the lock layer in two ways, with a button or with a half-transparent cover, and the templates
 * bind a name to the builder of each kind of cell. Content callbacks run while their widget is
 * being built, so the pointers they set can be used right after.
 */
#include "meta/skins/cells/cell_templates.h"

#include "app/config/skin_config.h"
#include "app/localization/localization.h"
#include "meta/skins/cells/condition_cells.h"
#include "meta/skins/cells/offer_cells.h"
#include "meta/skins/skin_picture_views.h"

namespace halvane {
namespace {

using namespace metrics;

constexpr float kPictureSize = 216;
constexpr Vector2 kPictureOffset{0, 44};  // from the centre of the cell
constexpr float kCaptionHeight = 80;
constexpr float kCaptionFont = 38;

// Lock has to be set, because BuildCell calls it without a check; BehindPicture may stay empty.
struct CellLayers {
    Builder::Content BehindPicture{};
    Builder::Content Lock{};
};

Part<UiImage> Tile(Builder& ui) {
    const auto tile = ui.Panel(Contexts::sharedInstance().config.skin().TileBackgroundColor);
    tile.Add<BackgroundView>().Image = tile->Image;
    return tile;
}

// The strip below the picture.
Part<engine::RowLayout> Caption(Builder& ui, const Builder::Content& content) {
    const auto row = ui.Row(content).Named("Caption").Gap(8);
    // With a cell 304 wide the strip is 256, which leaves 24 free at either side.
    return row.Size(kSkinCellSize.x - 48, kCaptionHeight).At(align::kBottom, {0, kSmallGap});
}

Part<UiLabel> CaptionText(Builder& ui, Color color = palette::kMutedInk) {
    return ui.Text({}, kCaptionFont, color);
}

void CaptionIcon(Builder& ui, std::string_view icon, Color color = palette::kMutedInk) {
    ui.Icon(icon, color).Size(56);
}

// A locked skin lies in a recess, an owned one on a raised card.
void BuildCell(Builder& ui, SkinSelectionBase& cell, const CellLayers& layers) {
    SkinSelectionView& view = cell.View;
    const auto card = [&] {
        ui.Shadow().Fill({-24, -24, -16, -36})->Image->SetBorderScale(0.7f);
        ui.Panel(palette::kCard);
        Caption(ui, [&] { view.Name = CaptionText(ui, palette::kInk).Named("Name"); });
        view.Name->IsLocalizable = true;
    };
    const auto lock = [&] {
        layers.Lock();
        ui.Icon("IconLock", palette::kMutedInk.WithAlpha(0.7f)).Size(44).At(align::kTopRight, {-20, -20});
    };
    const auto selected = [&] {
        ui.Panel(palette::kAccent, "CardOutline");
        ui.Image("CheckBadge").Size(80).At(align::kTopRight, {8, 8});
    };
    const auto light = [&] {
        ui.Panel(palette::kGold.WithAlpha(0.28f));
        ui.Panel(palette::kAmber, "CardOutline");
    };

    ui.Root().Size(kSkinCellSize.x, kSkinCellSize.y);
    // Order matters: what is added later lies on top. The tile is lowest, the rays go in before
    // the picture so that they shine from behind it, and the lock covers the picture.
    cell.Button = ui.TapArea("Button", [&] {
        Tile(ui);
        view.Outline = &ui.Box("Outline", card).GetNode();
        if (layers.BehindPicture) layers.BehindPicture();
        const auto picture = ui.Image({}).Named("Icon").Size(kPictureSize).At(align::kCenter, kPictureOffset);
        view.Icon = picture->Image;
        view.Lock = &ui.Box("Lock", lock).GetNode();
        // This and the unlock border start hidden, while the outline and the lock are built
        // without being hidden.
        view.Selected = &ui.Box("Selected", selected).Hidden().GetNode();
        view.UnlockBorder = &ui.Box("UnlockBorder", light).Hidden().GetNode();
        view.Animations = {ui.Notification(ui.Box("New").Fill({0, 0, 24, 0})), &picture.Add<UiPulse>()};
    });
}

// The button's face is as slim as a caption, and its hit area reaches up over the picture.
void BuildOfferCell(Builder& ui, SkinSelectionOfferView& cell, UiButtonStyle style, const Builder::Content& face,
                    const Builder::Content& otherwise = {}) {
    const auto rays = [&] {
        const auto rotator = ui.Image("Rays").Size(360).At(align::kCenter, kPictureOffset).Tint(palette::kGold);
        // Hidden and fully transparent at first: the unlock animation switches the node on and
        // fades it in from 0.
        cell.RotatorImage = &rotator.Hidden().Group();
        cell.RotatorImage->SetAlpha(0);
    };
    const auto offer = [&] {
        const auto button = ui.Button("BuyButton", style, face).Size(kSkinCellSize.x - 2 * kGap, kTouchSize);
        cell.BuyButton = button.At(align::kBottom, {0, kSmallGap});
        // Cuts the face to its lowest 88 units, while the button itself keeps the full touch
        // height for taps.
        engine::RectTransform::Of(*button->Face).Stretch({.Top = kTouchSize - 88});
        if (otherwise) otherwise();
    };
    BuildCell(ui, cell, {.BehindPicture = rays, .Lock = offer});
}

void BuildBuyCell(Builder& ui, SkinSelectionBuyUnlockView& cell) {
    BuildOfferCell(ui, cell, UiButtonStyle::Light, [&] {
        ui.Image("Coin").Size(52);
        cell.CostLabel = CaptionText(ui, palette::kInk).Named("Cost");
    });
    cell.BuyButton->Content = nullptr;  // the price stays legible while it is too high
}

void BuildRewardedCell(Builder& ui, SkinSelectionRewardedUnlockView& cell) {
    BuildOfferCell(ui, cell, UiButtonStyle::Reward, [&] { CaptionIcon(ui, "IconVideo", palette::kInk); });
}

void BuildProgressCell(Builder& ui, SkinSelectionProgressUnlockView& cell) {
    const auto video = [&] { CaptionIcon(ui, "IconVideo", palette::kInk); };
    const auto hint = [&] {
        CaptionIcon(ui, "IconChart");
        ui.Label("SkinSelector.SkinButton.ProgressLock", UiLabelStyle::Title)
            .FontSize(kCaptionFont)
            .Tint(palette::kMutedInk);
    };
    // The hint takes the button's place at the foot of the cell while the skin isn't unlockable.
    // The cell shows one or the other, and neither once the skin is owned.
    BuildOfferCell(ui, cell, UiButtonStyle::Reward, video, [&] { cell.ShowObjects = {&Caption(ui, hint).GetNode()}; });
}

void BuildLevelCell(Builder& ui, SkinSelectionLevelUnlockView& cell) {
    BuildVeiledSkinCell(ui, cell, "IconFlag", [&] { cell.LevelText = CaptionText(ui).Named("LevelText"); });
}

void BuildTimeCell(Builder& ui, SkinSelectionTimeUnlockView& cell) {
    BuildVeiledSkinCell(ui, cell, "IconClock", [&] { cell.RemainingTime = CaptionText(ui).Named("RemainingTime"); });
}

void BuildLockedCell(Builder& ui, SkinSelectionBase& cell) {
    BuildVeiledSkinCell(ui, cell, {});
}

void BuildInstagramCell(Builder& ui, SkinSelectionInstagramUnlockView& cell) {
    // Without a link there is nothing to follow, so the cell looks like a plain locked one. The
    // check happens once, when the cell is built.
    if (Contexts::sharedInstance().app.localization().value->LinksInstagram().empty()) return BuildLockedCell(ui, cell);
    BuildVeiledSkinCell(ui, cell, "IconCamera", [&] {
        ui.Label("SkinSelector.SkinButton.InstagramLock", UiLabelStyle::Title)
            .FontSize(kCaptionFont)
            .Tint(palette::kAccent);
    });
}

// The skin config refers to these templates by name, so a name changed here has to change there
// too.
const ViewTemplate kBuyCell("SkinCellBuy", BuildBuyCell);
const ViewTemplate kRewardedCell("SkinCellRewarded", BuildRewardedCell);
const ViewTemplate kProgressCell("SkinCellProgress", BuildProgressCell);
const ViewTemplate kLevelCell("SkinCellLevel", BuildLevelCell);
const ViewTemplate kTimeCell("SkinCellTime", BuildTimeCell);
const ViewTemplate kInstagramCell("SkinCellInstagram", BuildInstagramCell);
const ViewTemplate kLockedCell("SkinCellLocked", BuildLockedCell);

}  // namespace

void BuildVeiledSkinCell(Builder& ui, SkinSelectionBase& cell, std::string_view icon,
                         const Builder::Content& besideIcon) {
    const auto lock = [&] {
        // The veil is a second tile, so at half opacity it fades the picture towards the
        // background.
        Tile(ui).Named("Veil").Group().SetAlpha(0.5f);
        Caption(ui, [&] {
            // An empty name leaves the icon out; the plain locked cell passes neither icon nor
            // content and gets an empty strip.
            if (!icon.empty()) CaptionIcon(ui, icon);
            if (besideIcon) besideIcon();
        });
    };
    BuildCell(ui, cell, {.Lock = lock});
}

}  // namespace halvane
