// A theme: the fonts, colours, sprites, sounds and timings of every kind of widget.
#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/ease.h"
#include "ui/theme/styles.h"

namespace halvane::engine {
class Resources;
}

namespace halvane {

// Shared as const, so its values are read-only. Durations are seconds.
class IThemeConfig {
public:
    // A value that names no style reads the first one.
    const UiBackgroundStyleContent& StyleOf(UiBackgroundStyle style) const;
    const UiButtonStyleContent& StyleOf(UiButtonStyle style) const;
    const UiLabelStyleContent& StyleOf(UiLabelStyle style) const;

    std::string Id;
    SoundPtr Music;
    Color CameraBackgroundColor, SplashScreenLogoColor, BannerBackgroundColor;
    std::vector<SpritePtr> LevelCompleteEmojis, LevelFailedEmojis;

    Color AsyncLoadingInnerColor, AsyncLoadingOuterColor;
    float AsyncLoadingFadeInDuration = 0;

    UiBackgroundStyleContent Background, GdprBackground, PopupBackground, AsyncLoadingBackground;
    UiThemeableImageStyleContent UiThemeableImage;

    UiButtonStyleContent Button, Accent1Button, DeclineButton, SubtleButton, LightButton, Accent2Button, RewardButton;
    UiImageButtonStyleContent UiImageButton, PlayButton;
    UiBottomUiButtonStyleContent BottomUiButton;

    UiLabelStyleContent Copy, Title, PopupCopy, PopupTitle, GdprCopy, GdprTitle;
    UiLabelStyleContent ButtonText, AccentButtonText, DeclineButtonText, SubtleButtonText, LightButtonText;
    UiLabelStyleContent InputFieldPopup, InputFieldPlaceholderPopup;
    std::vector<UiLabelFontOverwrite> FontOverwrite;
    WorldLabelStyleContent WorldText;
    std::vector<WorldLabelFontOverwrite> WorldFontOverwrite;

    SpritePtr PopupSprite;
    Color PopupColor;
    float PopupAnimationBlur = 0;
    float PopupAnimationDuration = 0;
    engine::Ease PopupAnimationEase{};
    float ScreenAnimationDuration = 0;
    engine::Ease ScreenAnimationEase{};

    SpritePtr ScrollbarSprite;
    Color ScrollbarColor;

    SpritePtr SwitchOuterSprite, SwitchInnerSprite, SwitchKnobSprite;
    Color SwitchOuterColor, SwitchInnerOnColor, SwitchInnerOffColor, SwitchKnobColor;
    Color SwitchOuterDisabledColor, SwitchInnerDisabledOnColor, SwitchInnerDisabledOffColor, SwitchKnobDisabledColor;
};

inline constexpr std::string_view kDefaultThemeId = "Default";

// A theme as the assets store it.
class PrefabThemeConfig final : public IThemeConfig {};

// Every theme of the app. Their ids differ, and one of them is the default.
struct ScriptableThemesConfig {
    std::vector<std::shared_ptr<const PrefabThemeConfig>> Themes;

    static std::shared_ptr<const ScriptableThemesConfig> LoadResource(const engine::Resources& resources,
                                                                      std::string_view name);
};

}  // namespace halvane
