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

}  // namespace

Outcome PlayLevel(AppHarness& app, Player player, float timeLimit) {
    // A level that was only just asked for is built in the next frame.
    app.Step(2);
    if (!app.AdvanceUntil([] { return IsRodInPlace() && !IsDecided(); })) {
        throw NothingToPlay("There is no level to play");
    }
    GameContext& game = AppHarness::Game();
    const Sight start = Look();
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
    app.Release();

    outcome.IsWon = game.isLevelComplete();
    outcome.IsLost = !outcome.IsWon && game.isLevelFailed();
    outcome.Stars = game.belvexStars().Value;
    outcome.RingsOnRod = static_cast<int>(Look().Rings.size());
    return outcome;
}

Outcome WinLevel(AppHarness& app) {
    return Require(&Outcome::IsWon, PlayLevel(app, CarefulPlayer()));
}

Outcome LoseLevel(AppHarness& app) {
    return Require(&Outcome::IsLost, PlayLevel(app, SpillingPlayer()));
}

}  // namespace halvane::test
