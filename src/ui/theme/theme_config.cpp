/*
 * Finds the content for a style by listing pointers to the theme's own members and picking one by
 * number, so the returned reference lasts as long as the theme.
 */
#include "ui/theme/theme_config.h"

namespace halvane {
namespace {

// The contents are in the order of the style's enumerators.
template <class Style, class Content>
const Content& Pick(Style style, std::initializer_list<const Content*> contents) {
    // A negative value turns into a huge index in this cast, so one upper bound catches it too.
    // With seven button styles, 7 is out of range and reads entry 0, Button.
    const auto index = static_cast<std::size_t>(style);
    return *contents.begin()[index < contents.size() ? index : 0];
}

}  // namespace

const UiBackgroundStyleContent& IThemeConfig::StyleOf(UiBackgroundStyle style) const {
    return Pick(style, {&Background, &GdprBackground, &PopupBackground, &AsyncLoadingBackground});
}

const UiButtonStyleContent& IThemeConfig::StyleOf(UiButtonStyle style) const {
    return Pick(style,
                {&Button, &Accent1Button, &DeclineButton, &SubtleButton, &LightButton, &Accent2Button, &RewardButton});
}

const UiLabelStyleContent& IThemeConfig::StyleOf(UiLabelStyle style) const {
    return Pick(style, {&Copy, &Title, &PopupCopy, &PopupTitle, &GdprCopy, &GdprTitle, &ButtonText, &AccentButtonText,
                        &DeclineButtonText, &SubtleButtonText, &LightButtonText, &InputFieldPopup,
                        &InputFieldPlaceholderPopup});
}

}  // namespace halvane
