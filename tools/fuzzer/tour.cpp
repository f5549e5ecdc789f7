/*
 * Drives the app by the names of its buttons and by direct changes to the game's state. The start
 * brings the app to readiness, through the consent popup if one comes, and the tour goes on from
 * there. Button presses go through one helper, which waits for the button, and logs and skips one
 * that stays out of reach. A start that never gets ready and a negative final balance throw
 * instead.
 */
#include "tour.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "meta/level/level_service.h"
#include "support/straight_levels.h"
#include "support/web_steps.h"

namespace halvane::fuzzer {
namespace {

using test::AppHarness;

constexpr float kFramesPerSecond = 5;
// By the last of them every offer has come into play, and after it the levels repeat.
constexpr int kTourLevels = 5;
// Repeats an early level, and so ends with the offer of a bonus instead of progress towards a skin.
constexpr int kBonusLevel = 6;

void PressIfPossible(AppHarness& app, std::string_view button) {
    Vector2 center{};
    const auto isReachable = [&] {
        const engine::Node* const node = app.FindShown(button);
        if (!node) return false;
        // The centre must have moved by less than one unit since the last look, so a button that
        // is still sliding in is not clicked. PressTarget then makes sure that nothing else would
        // take the press.
        const Vector2 before =
            std::exchange(center, node->GetInParents<engine::RectTransform>()->ScreenRect().Center());
        return glm::distance(center, before) < 1 && engine::EventSystem::Instance().PressTarget(center) == node;
    };
    if (!app.AdvanceUntil(isReachable, 8)) return engine::LogInfo("The tour leaves out {}", button);
    app.Click(center);
    app.Advance(0.6f);
    // A press may bring up an ad, which has to end before the next button is looked for.
    app.AdvanceUntil([&] { return !app.App().isShowingAd(); }, 20);
}

// Decides the level without play, by giving every ring the same flag.
void EndLevel(AppHarness& app, bool win) {
    for (GameEntity& ring : app.Game().GetEntities(GameMatcher::BelvexRingPosition())) {
        win ? ring.isBelvexSolved(true) : ring.isBelvexFail(true);
    }
    app.Advance(2);
}

}  // namespace

void UseTourLevels(AppHarness& app) {
    // With parentheses this is five elements of 1; braces would give two, 5 and 1.
    test::UseStraightLevels(app, std::vector(kTourLevels, 1));
}

void StartOnline(AppHarness& app) {
    app.SetFrameRate(kFramesPerSecond);
    app.Launch();
    const auto isReady = [&] { return app.App().isGameReady(); };
    // In a region that asks for consent, the player gives it, and the game goes on.
    const auto asksForConsent = [&] { return app.IsShown("GdprPopup"); };
    // Readiness or the popup ends this wait, and the buttons are pressed only if the popup came
    // first.
    if (test::AdvanceOnlineUntil(
            app, [&] { return isReady() || asksForConsent(); }, 30) &&
        !isReady()) {
        for (const char* button : {"AgeButton", "AdvertisingButton", "AnalyticsButton", "StartButton"}) {
            PressIfPossible(app, button);
        }
    }
    if (!test::AdvanceOnlineUntil(app, isReady, 30)) throw std::runtime_error("The app did not get ready");
    app.Step();
}

void PlayABit(AppHarness& app) {
    PressIfPossible(app, "PlayButton");
    app.Advance(1);
    app.Drag({450, 480}, {270, 300}, 3);
    app.Advance(2);
}

void TakeTheTour(AppHarness& app) {
    LevelService::StartLevel(kTourLevels - 1);
    app.Game().ReplaceCurrency(500);
    for (const char* button : {"SkinButton", "GetMoneyThroughAdsButton", "UnlockRandomMoneyButton", "BackButton",
                               "SettingsButton", "BackButton"}) {
        PressIfPossible(app, button);
    }
    PlayABit(app);
    EndLevel(app, true);
    PressIfPossible(app, "ContinueButton");
    EndLevel(app, false);
    PressIfPossible(app, "ContinueButton");

    LevelService::StartLevel(kBonusLevel);
    app.Advance(1);
    EndLevel(app, true);
    PressIfPossible(app, "BonusButton");
    app.Advance(2);
    if (app.Game().currency().Value < 0) throw std::runtime_error("The balance is below zero");
}

}  // namespace halvane::fuzzer
