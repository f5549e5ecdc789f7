/*
 * Draws a run's device, saves and configs from the run's dice. The ledger opens on the saves
 * written here, so this has to come first. The same dice go on to drive the play, so adding,
 * dropping or moving a draw changes what an existing seed replays.
 */
#include "settings.h"

#include <array>

#include "support/straight_levels.h"

namespace halvane::monkey {
namespace {

using test::AppHarness;

void ChooseDevice(AppHarness& app, RandomService& dice) {
    // Repeats act as weights: 30 fills three of the eight places, 60 two and the others one each.
    app.SetFrameRate(dice.Element(std::array{15.0f, 20.0f, 30.0f, 30.0f, 30.0f, 60.0f, 60.0f, 144.0f}));
    // One country for each privacy law, and one with none.
    app.SetLocale("en", dice.Element(std::array{"US", "GB", "NZ"}));
    if (dice.Bool(0.3f)) app.Platform().SafeRect = {{0, 24}, engine::kScreenSize - Vector2(0, 72)};
}

void ChooseSaves(RandomService& dice) {
    if (dice.Bool(0.25f)) return;
    // One draw serves both keys; two draws could store a highest level below the completed count.
    const int level = dice.Int(70);
    AppHarness::Saves().SetInt("Belvex.CompletedLevels", level);
    AppHarness::Saves().SetInt("Belvex.HighestLevel", level);
    AppHarness::Saves().SetInt("Game.Currency", dice.Int(2000));
}

void OfferEverythingEarly(AppHarness& app, RandomService& dice) {
    app.PatchConfig("App Config", "FirstAdFreeSeconds", 10);
    app.PatchConfig("App Config", "AdFreeSkips", dice.Int(1, 4));
    app.PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelInterval", 1);
    app.PatchConfig("Belvex LevelConfig", "MinLevelForAds", 0);
    app.PatchConfig("Belvex LevelConfig", "MinLevelForBottomUi", 0);
    app.PatchConfig("Belvex LevelConfig", "RatePopupLevelStart", 2);
    app.PatchConfig("Belvex LevelConfig", "RatePopupLevelInterval", 3);
    app.PatchConfig("Belvex SkinConfig", "MinProgress", 25);
    app.PatchConfig("Belvex SkinConfig", "MaxProgress", 60);
    app.PatchConfig("Belvex SkinConfig", "SkinUnlockLevel", 1);
    app.PatchConfig("Service Config", "HasStorePage", true);
    // The other half keep whatever banner id the config already has.
    if (dice.Bool(0.5f)) app.PatchConfig("Service Config", "AndroidBannerAdUnitId", "placeholder-banner");
    // So few that they soon repeat.
    if (dice.Bool(0.5f)) test::UseStraightLevels(app, {3, 4, 1, 6, 2, 3});
}

void UseServer(AppHarness& app, RandomService& dice, const std::string& url) {
    app.PatchConfig("Service Config", "RemoteConfigUrl", url + "/config");
    // These fields share the bare address, because the server gives the same reply to whatever is
    // asked.
    for (const char* field : {"RegionUrl", "GdprDeleteDataUrl", "LtvPredictionUrlPattern", "ReachabilityHost"}) {
        app.PatchConfig("App Config", field, url);
    }
    app.PatchConfig("App Config", "PrivacyEmailAddress", "privacy@example.org");
    app.PatchConfig("App Config", "UseReachability", dice.Bool(0.6f));
    app.PatchConfig("App Config", "ReachabilityOnlineInterval", 4);
    app.PatchConfig("App Config", "ReachabilityOfflineInterval", 1);
}

}  // namespace

void ChooseSettings(AppHarness& app, RandomService& dice, const std::string& serverUrl) {
    ChooseDevice(app, dice);
    ChooseSaves(dice);
    // One run in five keeps its configs untouched, addresses included, though device and saves are
    // already drawn. With the quarter that get no saves, about one run in twenty is a new player
    // in the shipped game.
    if (dice.Bool(0.2f)) return;
    OfferEverythingEarly(app, dice);
    UseServer(app, dice, serverUrl);
}

}  // namespace halvane::monkey
