/*
 * Launches the app with patched copies of the shipped theme and checks which one is chosen, how
 * faults are reported and whether text stands out from its surface. UseThemes has to run before
 * the launch that is to read the themes. LaunchError turns the exception of a failed launch into
 * text that the tests can search.
 */
#include <cmath>

#include "../widget_fixture.h"
#include "engine/json/json_reader.h"

namespace halvane::test {
namespace {

class ThemeTest : public FrameworkTest {
protected:
    // Copies of the shipped theme under these ids.
    void UseThemes(std::initializer_list<const char*> ids, std::string_view field = {}, engine::Json value = {}) {
        engine::Json::Array themes;
        for (const char* id : ids) {
            engine::Json& theme = themes.emplace_back(_shipped);
            theme.Set("Id", id);
            // The same value goes into each copy; without a field name the copies differ from the
            // shipped theme in their ids alone.
            if (!field.empty()) theme.Set(field, value);
        }
        PatchConfig("Themes Config", "Themes", themes);
    }

    std::string LaunchError() {
        try {
            Launch();
        } catch (const std::exception& error) {
            return error.what();
        }
        // A launch that succeeds gives an empty text, in which no search finds anything, so a
        // missing error fails the test.
        return {};
    }

private:
    // Read while the fixture is constructed, which is before a test patches the same file.
    engine::Json _shipped =
        (*engine::JsonReader::Open(engine::Resources::Instance(), "configs/Themes Config.json"))["Themes"]
            .Elements()[0]
            .Value();
};

// The WCAG contrast ratio, from 1 for equal colours to 1.05 / 0.05 = 21 for black on white. The
// order of the colours does not matter, and their alpha is ignored.
float Contrast(Color a, Color b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto light = [&](Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); };
    return (std::max(light(a), light(b)) + 0.05f) / (std::min(light(a), light(b)) + 0.05f);
}

TEST_F(ThemeTest, TheStoredIdChoosesTheThemeAndAnUnknownOneIsReplaced) {
    UseThemes({"Default", "Night"});
    for (const auto& [stored, chosen] : {std::pair{"Night", "Night"}, {"Gone", "Default"}}) {
        Saves().SetString("Halvane.Theme.Id", stored);
        Restart();
        EXPECT_EQ(Config().theme().Id, chosen);
        // The replacement is written back: after "Gone" the save holds "Default".
        EXPECT_EQ(Saves().GetString("Halvane.Theme.Id"), chosen);
    }
}

TEST_F(ThemeTest, AFaultyFileIsNamedWithItsField) {
    ExpectError("InitThemesSystem failed: configs/Themes Config.json");
    const auto expectError = [&](std::string_view field) {
        const std::string error = LaunchError();
        EXPECT_NE(error.find("Themes Config.json"), error.npos) << error;
        EXPECT_NE(error.find(field), error.npos) << error;
    };
    UseThemes({"Night"});
    expectError("\"Default\"");
    UseThemes({"Default", "Default"});
    // The second of two equal ids is the one reported, hence index 1.
    expectError("Themes[1].Id");
    for (const char* field : {"PopupSprite", "PopupColor", "PopupAnimationEase", "ScreenAnimationDuration"}) {
        UseThemes({"Default"}, field, "nonsense");
        expectError(field);
    }
}

TEST_F(ThemeTest, TextIsLegibleOnEverySurface) {
    Start();
    const IThemeConfig& theme = Config().theme();
    for (const Color surface : {theme.Background.Color, theme.PopupColor, palette::kWell}) {
        for (const auto* label : {&theme.Copy, &theme.Title, &theme.PopupCopy, &theme.GdprCopy}) {
            EXPECT_GE(Contrast(label->Color, surface), 4.5f);
        }
        // Relies on the styles being numbered from 0 with Reward as the highest.
        for (int style = 0; style <= static_cast<int>(UiButtonStyle::Reward); ++style) {
            const UiButtonStyleContent& button = theme.StyleOf(static_cast<UiButtonStyle>(style));
            for (const Color face : {button.UpColor, button.DownColor}) {
                // A translucent face lets the surface through, so the label is measured against
                // the blend of both.
                EXPECT_GE(Contrast(theme.StyleOf(button.LabelStyle).Color, Lerp(surface, face, face.a)), 4.5f) << style;
            }
        }
    }
    // Addresses are compared: a style number without an entry must give the theme's own Copy or
    // Button, not an equal copy.
    EXPECT_EQ(&theme.StyleOf(static_cast<UiLabelStyle>(13)), &theme.Copy);
    EXPECT_EQ(&theme.StyleOf(static_cast<UiButtonStyle>(-1)), &theme.Button);
}

}  // namespace
}  // namespace halvane::test
