/*
 * Clicks its way through the app by button names until the rod turns, and plays a level on top of
 * that. The way to the rod is sought three times for a whole level: before the restart, after it,
 * and once the level has ended. Each tap takes the targets afresh, as the one before may have
 * changed the screen, and a promise that the app does not keep throws through Require.
 */
#include "calm_player.h"

#include <algorithm>

#include "fault.h"
#include "screen.h"
#include "sdk/ads/ad_mediation.h"
#include "support/ad_steps.h"
#include "support/player/play.h"

namespace halvane::monkey {
namespace {

constexpr int kPatience = 30;  // looks at the screen, a second apart

// The consent popup's Start button works once the age is confirmed, so the two are tried in turn.
constexpr const char* kWaysOn[] = {"AdCloseButton", "OkButton",      "LoseSkinButton", "ContinueButton",
                                   "LaterButton",   "ConfirmButton", "BackButton",     "SaveButton",
                                   "StartButton",   "AgeButton",     "PlayButton"};

bool TapIfInReach(World& world, const std::string& name) {
    const auto targets = ClickTargets();
    const auto target = std::ranges::find(targets, name, &Target::Name);
    if (target == targets.end()) return false;
    world.Trace("    " + name);
    world.Click(target->Center);
    return true;
}

// A level that the monkey has left half played may yet end by itself.
bool DoesTheRodTurn(World& world) {
    if (!IsRodInReach()) return false;
    const float before = World::Game().belvexRotation().Value;
    // The number of steps follows the frame time, to make the drag last about 0.3 seconds: with
    // frames of 0.04 seconds it is 7.
    world.Drag({400, 400}, {400, 440}, static_cast<int>(0.3f / world.FrameTime()));
    return World::Game().belvexRotation().Value != before && IsRodInReach();
}

}  // namespace

void FindTheWayToTheRod(World& world) {
    world.Trace("find the way to the rod");
    // Undoes what random actions may have left: a failing reply, ads without fill and a pointer
    // held down.
    world.SetServerReply(World::GoodReply());
    if (sdk::IAdMediation::TryInstance()) test::SetAdFill(true);
    world.Release();
    for (int look = 0; look < kPatience; ++look) {
        world.Advance(1);
        if (DoesTheRodTurn(world)) return Require(!world.Books().IsAwaitingLink(), "A level link was ignored");
        for (const char* name : kWaysOn) TapIfInReach(world, name);
    }
    Require(false, "There is no way to a level that can be played");
}

void PlayAWholeLevel(World& world) {
    FindTheWayToTheRod(world);
    world.Trace("play a whole level");
    // Without a fresh start, a level left half played would count as a whole one.
    Require(TapIfInReach(world, "RestartButton"), "The level cannot be started afresh");
    FindTheWayToTheRod(world);
    const test::Outcome outcome = test::PlayLevel(world, test::CarefulPlayer());
    Require(outcome.IsWon || outcome.IsLost, "The level did not end: {} of {} rings are on the rod", outcome.RingsOnRod,
            outcome.Rings);
    FindTheWayToTheRod(world);
}

}  // namespace halvane::monkey
