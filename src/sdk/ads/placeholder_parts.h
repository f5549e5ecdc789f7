// The few pieces from which the placeholder ads are put together.
#pragma once

#include <functional>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"

namespace halvane::sdk::placeholder {

inline constexpr int kBannerCanvasOrder = 1000;
inline constexpr int kPanelCanvasOrder = 1001;

inline constexpr Color kInk = Color::Hex(0x2B2D52);
inline constexpr Color kMutedInk = Color::Hex(0x5E6185);
inline constexpr Color kWell = Color::Hex(0xEEECFA);
inline constexpr Color kGold = Color::Hex(0xFFC93F);

// A rectangle whose anchor point lies on the same point of its parent, moved by the offset.
struct Spot {
    Vector2 Anchor{};
    Vector2 Size{};
    Vector2 Offset{};
};

// It lets the pointer through. Without a sprite it is a flat rectangle.
engine::Image& AddImage(engine::Node& parent, std::string name, std::string_view sprite, Color color, Spot spot);
engine::Text& AddText(engine::Node& parent, std::string_view content, float size, Color color, Spot spot);
engine::Text& AddHeading(engine::Node& parent, std::string_view content, float size, Color color, Spot spot);
// The gold tag that reads "Ad".
void AddAdTag(engine::Node& parent, Vector2 anchor, Vector2 offset);
void MakeClickable(engine::Image& image, std::function<void()> onClick);

}  // namespace halvane::sdk::placeholder
