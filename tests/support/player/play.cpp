#include "support/player/play.h"

#include <cmath>

#include "engine/core/screen.h"

namespace halvane::test {
namespace {

// The pointer circles the middle of the screen, where the dial turns the rod 2.44 times as far.
constexpr float kCircleRadius = engine::kScreenSize.x / 3;
constexpr float kDialRatio = 2.44f;
constexpr float kBottomOfCircle = -90;
// A rod that has not followed this many degrees of turning is not getting the pointer.
constexpr float kUnansweredTurn = 180;
// Or has not turned at all in this many seconds, in which the slowest newcomer sweeps once and rests.
constexpr float kUnansweredSeconds = 5;

Vector2 OnCircle(float degrees) {
    const float radians = glm::radians(degrees);
    return engine::kScreenSize * 0.5f + Vector2(std::cos(radians), std::sin(radians)) * kCircleRadius;
}

bool IsDecided() {
    return AppHarness::Game().isLevelComplete() || AppHarness::Game().isLevelFailed();
}

Outcome Require(bool Outcome::*result, const Outcome& outcome) {
    if (outcome.*result) return outcome;
    throw std::runtime_error(fmt::format("The player ended with {} stars and {} of {} rings on the rod", outcome.Stars,
                                         outcome.RingsOnRod, outcome.Rings));
}

// A level that was only just asked for is built in the next frame.
Sight AwaitRod(AppHarness& app) {
    app.Step(2);
    if (!app.AdvanceUntil([] { return IsRodInPlace() && !IsDecided(); })) {
        throw NothingToPlay("There is no level to play");
    }
    return Look();
}

Outcome Finish(AppHarness& app, Outcome outcome) {
    app.Release();
    const GameContext& game = AppHarness::Game();
    outcome.IsWon = game.isLevelComplete();
    outcome.IsLost = !outcome.IsWon && game.isLevelFailed();
    outcome.Stars = game.belvexStars().Value;
    outcome.RingsOnRod = static_cast<int>(Look().Rings.size());
    return outcome;
}

}  // namespace

Outcome PlayLevel(AppHarness& app, Player player, float timeLimit) {
    const Sight start = AwaitRod(app);
    Outcome outcome{.Rings = static_cast<int>(start.Rings.size())};

    float hand = kBottomOfCircle;
    app.Press(OnCircle(hand));
    for (; !IsDecided() && outcome.Seconds < timeLimit; outcome.Seconds += app.FrameTime()) {
        const Sight sight = Look();
        if (sight.Angle == start.Angle && std::abs(hand - kBottomOfCircle) * kDialRatio > kUnansweredTurn) {
            throw NothingToPlay("The rod does not follow the pointer");
        }
        hand += player(sight, app.FrameTime()) * app.FrameTime() / kDialRatio;
        app.MoveTo(OnCircle(hand));
    }
    return Finish(app, outcome);
}

Outcome PlayLevel(AppHarness& app, Newcomer newcomer, float timeLimit) {
    const Sight start = AwaitRod(app);
    Outcome outcome{.Rings = static_cast<int>(start.Rings.size())};
    bool wasPressed = false;
    for (; !IsDecided() && outcome.Seconds < timeLimit; outcome.Seconds += app.FrameTime()) {
        const auto finger = newcomer.Finger(outcome.Seconds);
        if (finger) {
            wasPressed ? app.MoveTo(*finger) : app.Press(*finger);
        } else {
            wasPressed ? app.Release() : app.Step();
        }
        wasPressed = finger.has_value();
        if (outcome.Seconds > kUnansweredSeconds && Look().Angle == start.Angle) {
            throw NothingToPlay("The rod does not follow the pointer");
        }
    }
    return Finish(app, outcome);
}

Outcome WinLevel(AppHarness& app) {
    return Require(&Outcome::IsWon, PlayLevel(app, CarefulPlayer()));
}

Outcome LoseLevel(AppHarness& app) {
    return Require(&Outcome::IsLost, PlayLevel(app, SpillingPlayer()));
}

}  // namespace halvane::test
