// Reads "configs/Themes Config.json". Every field but a material is required; a sprite or sound may be null.
#include <set>

#include "app/config/config_file.h"
#include "engine/audio/audio_clip.h"
#include "engine/json/json_reader.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "ui/theme/theme_config.h"

namespace halvane {

using engine::JsonReader;

// Nothing here calls this by name: json.Read can find it only by argument-dependent lookup when it
// meets a member of this type. The ReadJson overloads are therefore static functions of halvane
// itself, since such a lookup does not search an unnamed namespace.
static void ReadJson(const JsonReader& json, UiBackgroundStyleContent& style) {
    json.Read("Sprite", style.Sprite);
    json.Read("Color", style.Color);
}

static void ReadJson(const JsonReader& json, UiThemeableImageStyleContent& style) {
    json.Read("Color", style.Color);
}

// Used for UiImageButton and PlayButton as they are, and for the shared part of the seven button
// styles.
static void ReadJson(const JsonReader& json, UiImageButtonStyleContent& style) {
    json.Read("UpColor", style.UpColor);
    json.Read("DownColor", style.DownColor);
    json.Read("DisabledColor", style.DisabledColor);
    json.Read("Sound", style.Sound);
    // Zero has to stay in the range, because OnPointerClick takes it to mean that there is no
    // second sound.
    json.Read("Pitch", style.Pitch, 0, 4);
}

static void ReadJson(const JsonReader& json, UiButtonStyleContent& style) {
    using enum UiLabelStyle;
    // The cast selects the overload for the base. Without it, the call would resolve to this same
    // function and recurse without end.
    ReadJson(json, static_cast<UiImageButtonStyleContent&>(style));
    json.Read("Sprite", style.Sprite);
    // Names in the file are matched to enumerators here. The choice governs more than the text:
    // with "DeclineButtonText", UiButton also paints its icon in the colour of that label style.
    json.Read("LabelStyle", style.LabelStyle,
              {{"Copy", Copy},
               {"Title", Title},
               {"PopupCopy", PopupCopy},
               {"PopupTitle", PopupTitle},
               {"GdprCopy", GdprCopy},
               {"GdprTitle", GdprTitle},
               {"ButtonText", ButtonText},
               {"AccentButtonText", AccentButtonText},
               {"DeclineButtonText", DeclineButtonText},
               {"SubtleButtonText", SubtleButtonText},
               {"LightButtonText", LightButtonText},
               {"InputFieldPopup", InputFieldPopup},
               {"InputFieldPlaceholderPopup", InputFieldPlaceholderPopup}});
}

static void ReadJson(const JsonReader& json, UiBottomUiButtonStyleContent& style) {
    json.Read("Sound", style.Sound);
    json.Read("BorderColor", style.BorderColor);
    json.Read("IconColor", style.IconColor);
    json.Read("LabelColor", style.LabelColor);
    // Both alphas go straight to the canvas group of the bottom button, where 1 shows it in full
    // and 0 hides it.
    json.Read("AlphaOnPress", style.AlphaOnPress, 0, 1);
    json.Read("AlphaOnDisable", style.AlphaOnDisable, 0, 1);
}

static void ReadJson(const JsonReader& json, UiLabelStyleContent& style) {
    json.Read("Font", style.Font);
    json.Read("Color", style.Color);
    // The lower bound keeps a file from leaving the size at 0, the value that the struct starts
    // with.
    json.Read("MaxSize", style.MaxSize, 1, 1000);
}

static void ReadJson(const JsonReader& json, UiLabelFontOverwrite& overwrite) {
    json.Read("Font", overwrite.Font);
    json.Read("Language", overwrite.Language);
}

static void ReadJson(const JsonReader& json, WorldLabelStyleContent& style) {
    // As with the buttons, the cast avoids a call to itself. The base reads from the same JSON
    // object, so Font, Color and MaxSize stand beside Material and are not nested.
    ReadJson(json, static_cast<UiLabelStyleContent&>(style));
    json.ReadOptional("Material", style.Material);
}

static void ReadJson(const JsonReader& json, WorldLabelFontOverwrite& overwrite) {
    // Font and Language likewise stand beside Material in the one object.
    ReadJson(json, static_cast<UiLabelFontOverwrite&>(overwrite));
    json.ReadOptional("Material", overwrite.Material);
}

namespace {

// Eases are stored by name. An unknown name gives an empty result, and the code relies on Fail not
// returning, since the value is dereferenced right after it.
engine::Ease ReadEase(const JsonReader& json) {
    const auto ease = engine::ParseEase(json.As<std::string>());
    if (!ease) json.Fail("must name an ease, such as \"OutBack\"");
    return *ease;
}

// This and the three functions after it fill separate groups of members of one theme. None reads
// what another has written, so their order only decides which mistake in a file is met first.
void ReadScenery(const JsonReader& json, IThemeConfig& theme) {
    json.Read("Music", theme.Music);
    json.Read("CameraBackgroundColor", theme.CameraBackgroundColor);
    json.Read("SplashScreenLogoColor", theme.SplashScreenLogoColor);
    json.Read("BannerBackgroundColor", theme.BannerBackgroundColor);
    json.Read("LevelCompleteEmojis", theme.LevelCompleteEmojis);
    json.Read("LevelFailedEmojis", theme.LevelFailedEmojis);
    json.Read("AsyncLoadingInnerColor", theme.AsyncLoadingInnerColor);
    json.Read("AsyncLoadingOuterColor", theme.AsyncLoadingOuterColor);
    // The same upper limit holds for the popup and screen durations in ReadModals.
    json.Read("AsyncLoadingFadeInDuration", theme.AsyncLoadingFadeInDuration, 0, kMostAnimationSeconds);
    json.Read("Background", theme.Background);
    json.Read("GdprBackground", theme.GdprBackground);
    json.Read("PopupBackground", theme.PopupBackground);
    json.Read("AsyncLoadingBackground", theme.AsyncLoadingBackground);
    json.Read("UiThemeableImage", theme.UiThemeableImage);
}

void ReadControls(const JsonReader& json, IThemeConfig& theme) {
    // The keys are the names of the theme's members and not of the enumerators:
    // UiButtonStyle::Accent1 gets its content from "Accent1Button", and Decline from
    // "DeclineButton".
    json.Read("Button", theme.Button);
    json.Read("Accent1Button", theme.Accent1Button);
    json.Read("DeclineButton", theme.DeclineButton);
    json.Read("SubtleButton", theme.SubtleButton);
    json.Read("LightButton", theme.LightButton);
    json.Read("Accent2Button", theme.Accent2Button);
    json.Read("RewardButton", theme.RewardButton);
    json.Read("UiImageButton", theme.UiImageButton);
    json.Read("PlayButton", theme.PlayButton);
    json.Read("BottomUiButton", theme.BottomUiButton);

    json.Read("ScrollbarSprite", theme.ScrollbarSprite);
    json.Read("ScrollbarColor", theme.ScrollbarColor);
    json.Read("SwitchOuterSprite", theme.SwitchOuterSprite);
    json.Read("SwitchInnerSprite", theme.SwitchInnerSprite);
    json.Read("SwitchKnobSprite", theme.SwitchKnobSprite);
    json.Read("SwitchOuterColor", theme.SwitchOuterColor);
    json.Read("SwitchInnerOnColor", theme.SwitchInnerOnColor);
    json.Read("SwitchInnerOffColor", theme.SwitchInnerOffColor);
    json.Read("SwitchKnobColor", theme.SwitchKnobColor);
    json.Read("SwitchOuterDisabledColor", theme.SwitchOuterDisabledColor);
    json.Read("SwitchInnerDisabledOnColor", theme.SwitchInnerDisabledOnColor);
    json.Read("SwitchInnerDisabledOffColor", theme.SwitchInnerDisabledOffColor);
    json.Read("SwitchKnobDisabledColor", theme.SwitchKnobDisabledColor);
}

// Buttons refer to these styles by enumerator and not by pointer, so they can be read before the
// labels are.
void ReadLabels(const JsonReader& json, IThemeConfig& theme) {
    json.Read("Copy", theme.Copy);
    json.Read("Title", theme.Title);
    json.Read("PopupCopy", theme.PopupCopy);
    json.Read("PopupTitle", theme.PopupTitle);
    json.Read("GdprCopy", theme.GdprCopy);
    json.Read("GdprTitle", theme.GdprTitle);
    json.Read("ButtonText", theme.ButtonText);
    json.Read("AccentButtonText", theme.AccentButtonText);
    json.Read("DeclineButtonText", theme.DeclineButtonText);
    json.Read("SubtleButtonText", theme.SubtleButtonText);
    json.Read("LightButtonText", theme.LightButtonText);
    json.Read("InputFieldPopup", theme.InputFieldPopup);
    json.Read("InputFieldPlaceholderPopup", theme.InputFieldPlaceholderPopup);
    json.Read("FontOverwrite", theme.FontOverwrite);
    // The overload for the derived type is chosen here, which takes a material as well; the labels
    // above have none.
    json.Read("WorldText", theme.WorldText);
    json.Read("WorldFontOverwrite", theme.WorldFontOverwrite);
}

void ReadModals(const JsonReader& json, IThemeConfig& theme) {
    json.Read("PopupSprite", theme.PopupSprite);
    json.Read("PopupColor", theme.PopupColor);
    json.Read("PopupAnimationBlur", theme.PopupAnimationBlur);
    json.Read("PopupAnimationDuration", theme.PopupAnimationDuration, 0, kMostAnimationSeconds);
    // An ease is handed over as its own child value, because ReadEase converts the whole value
    // that it is given and looks up no key.
    theme.PopupAnimationEase = ReadEase(json["PopupAnimationEase"]);
    json.Read("ScreenAnimationDuration", theme.ScreenAnimationDuration, 0, kMostAnimationSeconds);
    theme.ScreenAnimationEase = ReadEase(json["ScreenAnimationEase"]);
}

}  // namespace

// A missing file gives null, which ThemeFeature turns into an error, while bad content ends in
// Fail. The name "Themes Config" opens "configs/Themes Config.json".
std::shared_ptr<const ScriptableThemesConfig> ScriptableThemesConfig::LoadResource(const engine::Resources& resources,
                                                                                   std::string_view name) {
    const auto file = JsonReader::Open(resources, "configs/" + std::string(name) + ".json");
    if (!file) return nullptr;

    auto config = std::make_shared<ScriptableThemesConfig>();
    // The transparent comparison lets the check for the default id below search with a
    // string_view, without building a string.
    std::set<std::string, std::less<>> ids;
    for (const JsonReader& json : (*file)["Themes"].Elements()) {
        // The theme can be changed only while it is held here; the list stores it as a pointer to
        // const.
        auto theme = std::make_shared<PrefabThemeConfig>();
        json.Read("Id", theme->Id);
        // The insertion reports false for an id that is already in the set, so a second "Default"
        // fails here. Ids must differ because ThemeFeature looks up a theme's entity by its id.
        if (!ids.insert(theme->Id).second) json["Id"].Fail("is already the id of another theme");
        ReadScenery(json, *theme);
        ReadControls(json, *theme);
        ReadLabels(json, *theme);
        ReadModals(json, *theme);
        config->Themes.push_back(std::move(theme));
    }
    // Checked after the loop, when all ids are known, so an empty list of themes fails here as
    // well.
    if (!ids.contains(kDefaultThemeId)) (*file)["Themes"].Fail("must hold a theme with the id \"Default\"");
    return config;
}

}  // namespace halvane
