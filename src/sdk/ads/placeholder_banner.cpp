// The placeholder for a banner: a strip along one edge of the screen.
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "sdk/ads/placeholder_ads.h"
#include "sdk/ads/placeholder_parts.h"

namespace halvane::sdk {
namespace {

using namespace placeholder;
namespace align = engine::align;

constexpr Vector2 kStripSize{engine::kCanvasSize.x, 150};
constexpr const char* kStrip = "BannerStrip";

}  // namespace

engine::Node& CreatePlaceholderBanner(BannerPlacement placement, std::function<void()> onClicked) {
    return engine::Scene::Instance().Build("PlaceholderBanner", nullptr, [&](engine::Node& root) {
        root.Add<engine::Canvas>().SetSortOrder(kBannerCanvasOrder);
        const Vector2 edge = placement == BannerPlacement::TopCenter ? align::kTop : align::kBottom;
        engine::Image& strip = AddImage(root, kStrip, {}, kWell, {edge, kStripSize});
        MakeClickable(strip, std::move(onClicked));

        // On a card of its own, so that it reads on any background.
        engine::Node& card = AddImage(strip.GetNode(), "Card", "Pill", kWhite, {align::kCenter, {640, 104}}).GetNode();
        AddAdTag(card, align::kLeft, {24, 0});
        AddText(card, "Placeholder banner", 44, kInk, {align::kRight, {480, 104}, {-16, 0}});
    });
}

void SetPlaceholderBannerColor(engine::Node& banner, Color color) {
    banner.Find(kStrip)->Get<engine::Image>()->SetColor(color);
}

}  // namespace halvane::sdk
