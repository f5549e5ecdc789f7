/*
 * Creates one app entity for each loaded theme, then makes the remembered one current and saves
 * the id of whichever theme becomes current later. The themes have to be loaded first, as the
 * choice is a lookup among those entities.
 */
#include "ui/theme/theme_feature.h"

#include "contexts/contexts.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "ui/theme/theme_config.h"

namespace halvane {
namespace {

constexpr std::string_view kThemeIdKey = "Halvane.Theme.Id";

}  // namespace

ThemeFeature::ThemeFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    ConfigContext& config = contexts.config;

    AddInitialize("InitThemesSystem", [&] {
        const auto themes = engine::Resources::Instance().Load<ScriptableThemesConfig>("Themes Config");
        if (!themes) throw engine::ResourceError("configs/Themes Config.json", "the file is missing");
        for (const auto& theme : themes->Themes) app.CreateEntity().AddTheme(theme->Id, theme);
    });

    AddReactive("ThemeUserDataSystem", config, ConfigMatcher::ThemeConfig().Added(), [&] {
        engine::Preferences::Instance().SetString(kThemeIdKey, config.theme().Id);
    }).OnInitialize([&] {
        AppEntity* chosen = app.GetEntityWithTheme(engine::Preferences::Instance().GetString(kThemeIdKey));
        // Serves a first start and a saved id that no theme bears any more. LoadResource rejects a
        // file without the default.
        if (!chosen) chosen = app.GetEntityWithTheme(std::string(kDefaultThemeId));
        config.SetThemeConfig(chosen->theme().Value);
    });
}

}  // namespace halvane
