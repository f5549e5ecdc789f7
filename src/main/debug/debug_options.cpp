/*
 * Turns the debug panel's values and buttons into changes of the app and game contexts, or into
 * calls to services. Guards come first: Need logs what is missing and hands back its condition,
 * and NeedLevels and NeedServices wrap the two checks that several options share. Options that
 * write only preferences or the ad flag go without a guard. The crash tester is the one object
 * kept between calls, so that a later call can stop it.
 */
#include "main/debug/debug_options.h"

#include <algorithm>

#include "app/games/game_switcher_service.h"
#include "app/localization/language_util.h"
#include "contexts/contexts.h"
#include "engine/core/clock.h"
#include "engine/debug/debug_panel.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "meta/level/level_service.h"
#include "sdk/ads/ad_mediation.h"
#include "services/ads/ad_service.h"
#include "services/analytics_suite/crashlytics_tester.h"
#include "services/notifications/notification_service.h"
#include "services/privacy/gdpr_feature.h"
#include "services/remote_config/remote_config_start_system.h"
#include "ui/views/view_factories.h"
#include "util/logging/logger.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

constexpr Logger kLogger("DebugOptions");
constexpr const char* kAdTrigger = "cheat";

// Returns its own condition, so that a caller can test and log in one expression. The second
// argument ends the sentence "there is no ...", so it is worded to fit there.
bool Need(bool isThere, std::string_view what) {
    if (!isThere) kLogger.Warn("Nothing was done: there is no {}", what);
    return isThere;
}

}  // namespace

// Keeps references, not copies, so the contexts and the panel must outlive this object.
DebugOptions::DebugOptions(Contexts& contexts, engine::DebugPanel& panel)
    : _app(contexts.app), _game(contexts.game), _panel(panel) {}

bool DebugOptions::NeedLevels() const {
    return Need(LevelService::LevelCount() > 0, "game with levels");
}

bool DebugOptions::NeedServices() const {
    return Need(_app.isAppInitialized(), "service until the app has started");
}

// Reads 0 where there is no currency, so the panel can show a number without a game.
int DebugOptions::Currency() const {
    return _game.hasCurrency() ? _game.currency().Value : 0;
}

void DebugOptions::SetCurrency(int value) {
    if (Need(_game.hasCurrency(), "currency")) _game.ReplaceCurrency(value);
}

void DebugOptions::AddCurrency() {
    // Without currency the sum starts from 0, but SetCurrency then logs and drops it, so no
    // currency comes into being here.
    SetCurrency(SaturatingAdd(Currency(), 5000));
}

// The context counts finished levels, the panel the level being played: 3 completed reads as Level
// 4.
int DebugOptions::Level() const {
    return _game.hasCompletedLevels() ? _game.completedLevels().Value + 1 : 0;
}

void DebugOptions::SetLevel(int value) {
    // Undoes the shift that Level() makes: 4 typed in the panel starts index 3, and the least
    // number, 1, starts index 0.
    if (NeedLevels()) LevelService::StartLevel(value - 1);
}

void DebugOptions::PreviousLevel() {
    if (NeedLevels()) LevelService::StartPreviousLevel();
}

void DebugOptions::NextLevel() {
    if (NeedLevels()) LevelService::StartNextLevel();
}

void DebugOptions::LevelComplete() {
    // Raises the same flag that a skipped level raises, but leaves the level's end result as it
    // was.
    if (NeedLevels()) _game.isLevelComplete(true);
}

void DebugOptions::LevelFail() {
    if (NeedLevels()) _game.isLevelFailed(true);
}

void DebugOptions::SetSkinsUnlocked(bool unlocked) {
    const auto skins = _game.GetEntities(GameMatcher::SkinId());
    if (!Need(!skins.empty(), "skin")) return;
    for (GameEntity& skin : skins) skin.isSkinUnlocked(unlocked);
}

void DebugOptions::FillProgressionSkin() {
    if (Need(_game.hasSkinProgress(), "skin progress")) _game.ReplaceSkinProgress(100);
}

void DebugOptions::EnableAds() {
    _app.areAdsDisabled(false);
}

void DebugOptions::DisableAds() {
    _app.areAdsDisabled(true);
}

void DebugOptions::ShowInterstitial() {
    if (!NeedServices()) return;
    AdService::Instance().ShowInterstitial(kAdTrigger, {});
    // The request may end without an ad, so the panel closes only if one is now showing. Otherwise
    // it stays open and the log says why nothing came.
    if (Need(_app.isShowingAd(), "interstitial due")) _panel.Close();
}

void DebugOptions::ShowRewardedVideo() {
    if (!NeedServices()) return;
    AdService::Instance().ShowRewardedVideo(kAdTrigger, {});
    _panel.Close();
}

void DebugOptions::PrintAdId() {
    if (NeedServices()) kLogger.Info("Advertising identifier {}", AdService::Instance().AdvertisingId());
}

void DebugOptions::ShowMediationDebugger() {
    // Asks for the mediation itself instead of NeedServices, since that is all it uses. The
    // pointer is null when there is none.
    sdk::IAdMediation* const mediation = sdk::IAdMediation::TryInstance();
    if (!Need(mediation, "ad mediation")) return;
    mediation->ShowMediationDebugger();
    _panel.Close();
}

void DebugOptions::StartCrashlyticsTester() {
    // An earlier one could never be stopped again.
    if (_crashlyticsTester) StopCrashlyticsTester();
    // The tester gets a node of its own, and the member keeps hold of it so that
    // StopCrashlyticsTester can find that node.
    engine::Scene::Instance().Build("CrashlyticsTester", nullptr, [this](engine::Node& node) {
        _crashlyticsTester = &node.Add<CrashlyticsTester>();
    });
}

void DebugOptions::StopCrashlyticsTester() {
    // Empties the member before the node goes, so it never refers to a destroyed tester and a
    // second stop merely logs.
    if (Need(bool(_crashlyticsTester), "crash tester")) std::exchange(_crashlyticsTester, nullptr)->GetNode().Destroy();
}

void DebugOptions::PrintFirebaseMessagingToken() {
    if (!Need(_app.hasFirebaseMessagingToken(), "messaging token")) return;
    kLogger.Info("Firebase Messaging Token {}", _app.firebaseMessagingToken().Value);
}

void DebugOptions::FetchRemoteConfigNow() {
    if (NeedServices()) InitializeFirebaseRemoteConfigSystem::FetchConfigs(TimeSpan::zero());
}

void DebugOptions::Unload() {
    if (Need(_app.isActiveGame(), "game")) _app.ReplaceRequestGameSwitch("");
}

void DebugOptions::Belvex() {
    if (NeedServices()) GameSwitcherService::Instance().SwitchGame("Belvex");
}

void DebugOptions::ForceGdprPopup() {
    engine::Preferences::Instance().SetInt(kForceGdprPopupKey, 1);
}

void DebugOptions::RemoveForceGdprPopup() {
    // Deletes the key instead of writing 0, which leaves the preferences as if the popup had never
    // been forced.
    engine::Preferences::Instance().DeleteKey(kForceGdprPopupKey);
}

void DebugOptions::SetLanguage(std::string_view language) {
    _app.ReplaceLanguage(std::string(language));
}

// Moves through the implemented languages in a ring. With three of them, a step of -1 from index 0
// gives Mod(-1, 3), which is 2, the last. A plain % would give -1, and the cast to size_t would
// turn that into a huge index.
void DebugOptions::StepLanguage(int step) {
    const auto languages = LanguageUtil::GetImplementedLanguages();
    if (!Need(languages.size() > 1, "other language")) return;
    const auto current = std::ranges::find(languages, _app.language().Value);
    // SetLanguage takes names without looking them up, so the current one may be absent from the
    // list. There is then no place to step from, and either direction leads to "base".
    if (current == languages.end()) return BaseLang();
    SetLanguage(languages[std::size_t(Mod(int(current - languages.begin()) + step, int(languages.size())))]);
}

void DebugOptions::ScheduleNotification() {
    NotificationService* const service = NotificationService::TryInstance();
    if (!Need(service, "notification service")) return;
    sdk::Notification notification = service->CreateNotification();
    notification.Title = "Title";
    notification.Subtitle = "Subtitle";
    notification.Body = "Body";
    // Due five seconds after the call, reckoned in local time.
    notification.DeliveryTime = engine::Clock::Instance().LocalNow() + std::chrono::seconds(5);
    service->ScheduleNotification(std::move(notification));
}

void DebugOptions::Record() {
    if (!Need(_app.isActiveGame(), "game")) return;
    CreateGamePopup(_game, "RecordingPopup");
    _panel.Close();
}

void DebugOptions::DeleteUserData() {
    // Takes every stored key, the forced GDPR popup's included. The contexts in memory are not
    // touched here.
    engine::Preferences::Instance().DeleteAll();
}

}  // namespace halvane
