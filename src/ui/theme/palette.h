// The colours and measures that templates are drawn with. The "Default" theme uses the same values.
#pragma once

#include "engine/math/types.h"

namespace halvane::palette {

// Text and icons. Both inks read at 4.5:1 or better on every surface.
inline constexpr Color kInk = Color::Hex(0x2B2D52);
inline constexpr Color kMutedInk = Color::Hex(0x5E6185);

// Surfaces, from the back to the front.
inline constexpr Color kPaper = Color::Hex(0xF6F3EE);
inline constexpr Color kCard = kWhite;
inline constexpr Color kWell = Color::Hex(0xEEECFA);  // a recess in a card: tracks, cells, the disc behind an icon
inline constexpr Color kLine = Color::Hex(0xCFCCE0);  // dividers, and things that are switched off
inline constexpr Color kShadow = kInk.WithAlpha(0.16f);

// These three carry white text; gold carries ink.
inline constexpr Color kAccent = Color::Hex(0x5B52EE);
inline constexpr Color kSuccess = Color::Hex(0x0C8560);
inline constexpr Color kDanger = Color::Hex(0xD42F50);
inline constexpr Color kGold = Color::Hex(0xFFC93F);

// The toy's own colours, for decoration and never for text.
inline constexpr Color kCoral = Color::Hex(0xFF5D73);
inline constexpr Color kAmber = Color::Hex(0xFFB52E);
inline constexpr Color kMint = Color::Hex(0x1FC998);
inline constexpr Color kSky = Color::Hex(0x3FA9FF);
inline constexpr Color kWood = Color::Hex(0xE9C79A);

}  // namespace halvane::palette

// Canvas units, on a grid of 8. The canvas is 1080 by 1920.
namespace halvane::metrics {

inline constexpr float kSmallGap = 16;
inline constexpr float kGap = 32;
inline constexpr float kMargin = 48;  // between the edge of the screen and what is on it
inline constexpr float kCardPadding = 56;
inline constexpr float kPopupWidth = 904;
inline constexpr float kTouchSize = 144;  // the height of a button, and the side of a round one
inline constexpr float kIconSize = 72;

}  // namespace halvane::metrics
