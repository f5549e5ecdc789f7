// The look of the cross-promotion tile.
#include "services/xpromo/xpromo_view.h"
#include "ui/builder/builder.h"

namespace halvane {
namespace {

constexpr Vector2 kTileSize{368, 336};
constexpr Vector2 kVideoSize{320, 180};
// Equals the margin at the sides of the video: (368 - 320) / 2 = 24.
constexpr float kInset = 24;
constexpr float kShowDelay = 0.5f;

// The tile's place in the layout. It switches the tile on once the screen is up.
class XpromoSlot final : public engine::Behaviour {
public:
    engine::Node* Tile = nullptr;

private:
    // `XpromoView` switches its own node off in `OnCreate`, so the call that switches it on comes
    // from the parent.
    void OnStart() override { Tile->SetActive(true); }
};

engine::VideoPlayer& BuildScreen(Builder& ui) {
    engine::RawImage* picture = nullptr;
    const auto screen = ui.Box("Screen", [&] {
        ui.Panel(palette::kInk, "Bar");
        picture = &ui.Box("Picture").Add<engine::RawImage>();
    });
    // The player sits on the outer box but draws into the `RawImage` inside it. `picture` is set
    // by the lambda above, which must have run by now.
    auto& player = screen.Size(kVideoSize.x, kVideoSize.y).At(align::kTop, {0, -kInset}).Add<engine::VideoPlayer>();
    player.Target = picture;
    return player;
}

void BuildTile(Builder& ui, XpromoView& view) {
    ui.Shadow();
    ui.Panel(palette::kCard)->Image->SetRaycastTarget(true);
    view.VideoPlayer = &BuildScreen(ui);
    // Empty until `XpromoView::ShowEntry` fills in the app's name. Measured from the bottom, the
    // label below takes 16 to 64 and the name 64 to 120.
    view.Title = ui.Text("", 42).Named("AppName").Size(kVideoSize.x, 56).At(align::kBottom, {0, 64});
    ui.Label("MainMenu.Xpromo.Button", UiLabelStyle::Title)
        .FontSize(36)
        .Tint(palette::kAccent)
        .Size(kVideoSize.x, 48)
        .At(align::kBottom, {0, 16});
    view.ShowDelay = kShowDelay;
}

}  // namespace

void BuildXpromoTile(Builder& ui) {
    const auto slot = ui.Box("XpromoSlot");
    // The size belongs to the slot, not the tile, because the view collapses the room through its
    // parent's layout element.
    slot.Layout().SetPreferredSize(kTileSize);
    ui.Inside(slot, [&] {
        const auto tile = ui.Box("XpromoTile");
        auto& view = tile.Add<XpromoView>();
        view.CanvasGroup = &tile.Group();
        ui.Inside(tile, [&] { BuildTile(ui, view); });
        slot.Add<XpromoSlot>().Tile = &tile.GetNode();
    });
}

}  // namespace halvane
