/*
 * Settles the player's privacy status during start-up, in steps that depend on each other. The
 * region decides which rules apply, an old single answer is migrated, the three stored consents
 * are loaded, and the popup system then either asks the player or continues at once. Start-up is
 * held at the PreServices barrier until the ContinueWithGdprConsent flag is added. The consents
 * live in App components and are written back to their preferences by user data systems.
 */
#include "services/privacy/gdpr_feature.h"

#include "app/startup/pending_step.h"
#include "app/user_data/user_data_system.h"
#include "engine/storage/preferences.h"
#include "services/privacy/locale_service.h"
#include "ui/views/view_factories.h"
#include "util/logging/logger.h"

namespace halvane {
namespace {

constexpr std::string_view kAdvertisingKey = "Halvane.Gdpr.Consent.Advertising";
constexpr std::string_view kAnalyticsKey = "Halvane.Gdpr.Consent.Analytics";
constexpr std::string_view kAgeKey = "Halvane.Gdpr.Consent.Age";

void DecideRules(AppContext& app) {
    const std::string& region = LocaleService::Instance().CountryCode();
    const bool isForced = LoadPreference(kForceGdprPopupKey, false);
    // Both flags are written whatever the outcome, so an earlier value does not linger.
    app.isUserAffectedByGdpr(isForced || LocaleService::NeedsGdprConsent(region));
    app.isUserAffectedByCcpa(isForced || LocaleService::NeedsCcpaConsent(region));
}

// Older versions kept one answer for all three questions, and numbered it differently.
void MigrateSingleConsent() {
    constexpr Logger kLogger("GdprMigration0390System");
    constexpr std::string_view kLegacyKey = "Halvane.Gdpr.Consent";
    constexpr int kLegacyOptIn = 2;

    engine::Preferences& preferences = engine::Preferences::Instance();
    // The absence of the old key marks the migration as done, or as never needed.
    if (!preferences.HasKey(kLegacyKey)) return kLogger.Info("Gdpr migration 0.39.0: not necessary");

    for (const std::string_view key : {kAdvertisingKey, kAnalyticsKey, kAgeKey}) {
        // Only an opt-in is carried over. An old value of 2 writes OptIn under all three keys;
        // with 1 they are left alone, and loading falls back to its default for an unanswered
        // question.
        if (LoadPreference(kLegacyKey, 0) == kLegacyOptIn) {
            StorePreference(key, GdprStatus::OptIn);
            kLogger.Info("Gdpr migration 0.39.0: opt in consent for {}", key);
        } else {
            kLogger.Info("Gdpr migration 0.39.0 - not necessary: {}", key);
        }
    }
    // Deleted last, so a migration cut short runs again with the same result. If the key stayed,
    // each start would overwrite answers the player has changed since.
    preferences.DeleteKey(kLegacyKey);
}

// Where consent is needed, a question that has not been answered counts as refused.
template <class Component>
void AddStoredConsent(ecs::Feature& feature, std::string name, std::string_view key, AppContext& app,
                      const ecs::Matcher<AppEntity>& matcher, Component& (AppContext::*get)() const,
                      void (AppContext::*replace)(GdprStatus)) {
    // Reads the GDPR flag when it runs, not when it is registered, so DecideRules must have run by
    // then. A stored number outside the range from NotAffected to OptOut is treated as unanswered.
    const auto load = [&app, replace](const std::string& at) {
        const GdprStatus unanswered = app.isUserAffectedByGdpr() ? GdprStatus::OptOut : GdprStatus::NotAffected;
        const GdprStatus stored = LoadPreference(at, unanswered);
        (app.*replace)(stored >= GdprStatus::NotAffected && stored <= GdprStatus::OptOut ? stored : unanswered);
    };
    // The member pointers let one template serve all three consents, each with its own component
    // and key.
    const auto store = [&app, get](const std::string& at) { StorePreference(at, (app.*get)().Value); };
    feature.Add<UserDataSystem<AppEntity>>(std::move(name), key, app, matcher.Added(), load, store);
}

class ShowGdprPopupSystem final : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit ShowGdprPopupSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::ContinueWithGdprConsent().Added()),
          _contexts(contexts),
          _startup(contexts.app, StartupBarrier::PreServices) {}

    void Initialize() override {
        // Held before the branch below, because setting the flag there is what leads to the
        // release in React.
        _startup.Hold();
        AppContext& app = _contexts.app;
        // The age answer alone decides whether to ask. Its component is read without a check, so
        // the age consent must be loaded before this system initialises.
        if (app.isUserAffectedByGdpr() && app.gdprAge().Value != GdprStatus::OptIn) {
            CreateAppPopup(_contexts.game, "GdprPopup");
        } else {
            // Takes the same route as an answered popup: the flag triggers React, so the barrier
            // is released in one place.
            app.isContinueWithGdprConsent(true);
        }
    }

private:
    void React(const ecs::EntityList<AppEntity>&) override { _startup.Release(); }

    Contexts& _contexts;
    PendingStep _startup;
};

}  // namespace

GdprFeature::GdprFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    // The order of these additions matters: the rules set the default for unanswered consents, the
    // migration fills the keys before they are loaded, and the popup system needs the loaded age.
    AddInitialize("GdprSystem", [&app] { DecideRules(app); });
    AddInitialize("GdprMigration0390System", MigrateSingleConsent);
    AddStoredConsent(*this, "GdprAdvertisingUserDataSystem", kAdvertisingKey, app, AppMatcher::GdprAdvertising(),
                     &AppContext::gdprAdvertising, &AppContext::ReplaceGdprAdvertising);
    AddStoredConsent(*this, "GdprAnalyticsUserDataSystem", kAnalyticsKey, app, AppMatcher::GdprAnalytics(),
                     &AppContext::gdprAnalytics, &AppContext::ReplaceGdprAnalytics);
    AddStoredConsent(*this, "GdprAgeUserDataSystem", kAgeKey, app, AppMatcher::GdprAge(), &AppContext::gdprAge,
                     &AppContext::ReplaceGdprAge);
    Add<ShowGdprPopupSystem>(contexts);
}

}  // namespace halvane
