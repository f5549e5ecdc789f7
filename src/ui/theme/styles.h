// The styles that a widget can choose from, and what a theme says about each.
#pragma once

#include <memory>
#include <string>

#include "engine/math/types.h"

namespace halvane::engine {
struct AudioClip;
class Font;
class Sprite;
struct Material;
}  // namespace halvane::engine

namespace halvane {

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using FontPtr = std::shared_ptr<const engine::Font>;
using SoundPtr = std::shared_ptr<const engine::AudioClip>;
using FontMaterialPtr = std::shared_ptr<const engine::Material>;

// Pick in theme_config.cpp uses the number of an enumerator as an index, so a new one has to take
// the same place in the list there; PopupBackground is 2 and reads the third entry.
enum class UiBackgroundStyle { Background, GdprBackground, PopupBackground, AsyncLoadingBackground };
// The order is that of the list in StyleOf, where Accent2 is 5 and Reward is 6, behind Light.
enum class UiButtonStyle { Button, Accent1, Decline, Subtle, Light, Accent2, Reward };
enum class UiThemeableImageStyle { Ui };
enum class UiImageButtonStyle { Ui };
enum class UiBottomUiButtonStyle { BottomUiButton };
enum class WorldLabelStyle { Text };

// StyleOf depends on the order, and the reader of a button's LabelStyle on a table of names. A new
// enumerator needs an entry in both.
enum class UiLabelStyle {
    Copy,
    Title,
    PopupCopy,
    PopupTitle,
    GdprCopy,
    GdprTitle,
    ButtonText,
    AccentButtonText,
    DeclineButtonText,
    SubtleButtonText,
    LightButtonText,
    InputFieldPopup,
    InputFieldPlaceholderPopup,
};

struct UiBackgroundStyleContent {
    SpritePtr Sprite;
    // The type is qualified because the member bears the same name and hides it inside the struct.
    halvane::Color Color;
};

struct UiImageButtonStyleContent {
    Color UpColor, DownColor, DisabledColor;
    SoundPtr Sound;
    float Pitch = 0;  // of a second sound at the click; 0 for none
};

// Derived from the image button's content, so that ColorOf can pick a colour from either kind.
struct UiButtonStyleContent : UiImageButtonStyleContent {
    SpritePtr Sprite;
    UiLabelStyle LabelStyle = UiLabelStyle::ButtonText;
};

struct UiBottomUiButtonStyleContent {
    SoundPtr Sound;
    Color BorderColor, IconColor, LabelColor;
    float AlphaOnPress = 1;
    float AlphaOnDisable = 1;
};

struct UiThemeableImageStyleContent {
    halvane::Color Color;
};

struct UiLabelStyleContent {
    FontPtr Font;
    halvane::Color Color;
    float MaxSize = 0;  // a label shrinks from this size until its text fits
};

struct WorldLabelStyleContent : UiLabelStyleContent {
    FontMaterialPtr Material;
};

struct UiLabelFontOverwrite {
    FontPtr Font;
    std::string Language;
};

struct WorldLabelFontOverwrite : UiLabelFontOverwrite {
    FontMaterialPtr Material;
};

}  // namespace halvane
