/*
 * Builds the nodes from which the placeholder ads are assembled. AddImage and AddText both place a
 * child through AddPlaced and then add their component to it; AddHeading and AddAdTag build on
 * those two. Images ignore the pointer until MakeClickable turns them into targets and attaches a
 * ClickHandler.
 */
#include "sdk/ads/placeholder_parts.h"

#include "engine/canvas/pointer_handlers.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/text/font.h"

namespace halvane::sdk::placeholder {
namespace {

using engine::Node;

class ClickHandler final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // The function must not be empty, since a click calls it unchecked and an empty std::function
    // throws.
    explicit ClickHandler(std::function<void()> onClick) : _onClick(std::move(onClick)) {}

    void OnPointerClick(const engine::PointerEvent&) override { _onClick(); }

private:
    std::function<void()> _onClick;
};

Node& AddPlaced(Node& parent, std::string name, Spot spot) {
    Node& node = parent.AddChild(std::move(name));
    engine::RectTransform::Of(node).Place(spot.Anchor, spot.Size, spot.Offset);
    return node;
}

}  // namespace

engine::Image& AddImage(Node& parent, std::string name, std::string_view sprite, Color color, Spot spot) {
    auto& image = AddPlaced(parent, std::move(name), spot).Add<engine::Image>();
    // With an empty name no sprite is loaded, and the colour alone fills the rectangle.
    if (!sprite.empty()) image.SetSprite(engine::LoadSprite(sprite));
    image.SetColor(color);
    // Otherwise a decoration, such as the icon on a button, could catch the click meant for the
    // image beneath it.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddText(Node& parent, std::string_view content, float size, Color color, Spot spot) {
    auto& text = AddPlaced(parent, "Text", spot).Add<engine::Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetColor(color);
    return text;
}

engine::Text& AddHeading(Node& parent, std::string_view content, float size, Color color, Spot spot) {
    engine::Text& text = AddText(parent, content, size, color, spot);
    // If the font cannot be loaded, the heading keeps the font that AddText left it with.
    if (auto bold = engine::Resources::Instance().Load<engine::Font>("Quicksand-Bold")) text.SetFont(std::move(bold));
    return text;
}

void AddAdTag(Node& parent, Vector2 anchor, Vector2 offset) {
    constexpr Vector2 kSize{120, 64};
    Node& tag = AddImage(parent, "AdTag", "Pill", kGold, {anchor, kSize, offset}).GetNode();
    AddHeading(tag, "Ad", 40, kInk, {engine::align::kCenter, kSize});
}

void MakeClickable(engine::Image& image, std::function<void()> onClick) {
    image.SetRaycastTarget(true);
    // Each call adds another handler, so call it once an image.
    image.GetNode().Add<ClickHandler>(std::move(onClick));
}

}  // namespace halvane::sdk::placeholder
