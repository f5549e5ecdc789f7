#include "app/localization/localization_feature.h"

#include "app/config/app_config.h"
#include "app/localization/language_util.h"
#include "app/localization/localization.h"
#include "contexts/contexts.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "services/privacy/locale_service.h"
#include "util/logging/logger.h"

namespace halvane {
namespace {

constexpr std::string_view kBaseTable = "base";

std::shared_ptr<const Localization> LoadLocalization(std::string_view language) {
    std::optional<TextTable> base = TextTable::Load(kBaseTable);
    if (!base) throw engine::ResourceError(TextTable::FileName(kBaseTable), "the file is missing");
    return std::make_shared<Localization>(std::move(*base), TextTable::Load(language).value_or(TextTable()));
}

// The app cannot start without texts, but it can go on with those that it has.
void Localize(AppContext& app) {
    try {
        app.ReplaceLocalization(LoadLocalization(app.language().Value));
    } catch (const engine::ResourceError& error) {
        if (!app.hasLocalization()) throw;
        Logger("LocalizationSystem").Error("{}", error.what());
    }
}

// Also owns the LocaleService, so that the region is known to every system below it.
class LocalizationSystem final : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit LocalizationSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::Language().Added()), _contexts(contexts) {}

    void Initialize() override { _locale.emplace(_contexts.config.app().RegionUrl); }

private:
    void React(const ecs::EntityList<AppEntity>&) override { Localize(_contexts.app); }

    Contexts& _contexts;
    std::optional<LocaleService> _locale;
};

}  // namespace

LocalizationFeature::LocalizationFeature(Contexts& contexts) {
    AppContext& app = contexts.app;

    // Stored but never read back: every start follows the device.
    AddReactive("LanguageUserDataSystem", app, AppMatcher::Language().Added(), [&app] {
        engine::Preferences::Instance().SetString("Halvane.Localization.Language", app.language().Value);
    }).OnInitialize([&app] { app.SetLanguage(LanguageUtil::GetDeviceLanguage()); });

    Add<LocalizationSystem>(contexts);
}

}  // namespace halvane
