/*
 * Builds the automated players, which answer each frame with a turning speed, or for the newcomer
 * with a finger position. The careful, clumsy and spilling ones steer by what they see: Steering
 * names a target angle and the hand turns towards it. The blind ones ignore the rings and follow
 * fixed speeds, steps or the tutorial's arc. Players keep state between frames, so each attempt
 * needs a new one.
 */
#include "support/player/players.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>

#include <fmt/core.h>

#include "engine/tween/ease.h"
#include "engine/tween/path.h"
#include "games/belvex/tutorial/tutorial_gesture.h"
#include "support/player/steering.h"

namespace halvane::test {
namespace {

// The hand closes the gap to its target at this rate a second, up to the top speed in degrees a second.
struct Hand {
    float Eagerness;
    float TopSpeed;
};
// A gap of 10 degrees gives 60 degrees a second; one of 50 would give 300 and is held at 240.
constexpr Hand kSureHand{6, 240};
constexpr Hand kClumsyHand{3, 180};

constexpr float kClumsyDelay = 0.15f;
constexpr float kClumsyError = 5;
constexpr float kSecondsPerError = 0.7f;

constexpr float kNewcomerRest = 0.6f;

// The blind players: circling speeds, steps and rests, and paces of the newcomer. A step is a brisk flick.
constexpr std::array kCirclingSpeeds{0.25f, 0.5f, 1.0f, 1.5f, 2.5f};
struct StepSize {
    float Radians, Rest;
};
// The finest steps want a short rest, or they barely turn the rod in a try.
constexpr std::array kStepSizes{StepSize{0.1f, 0.5f}, StepSize{0.25f, 0.5f}, StepSize{0.25f, 1.5f},
                                StepSize{0.5f, 0.5f}, StepSize{0.5f, 1.5f},  StepSize{1, 0.5f},
                                StepSize{1, 1.5f}};
constexpr float kStepSpeed = 2;
constexpr std::array kBlindPaces{0.5f, 1.0f, 2.0f};

Player Steer(Steering::Goal goal, Hand hand) {
    return [=, steering = std::optional<Steering>()](const Sight& sight, float elapsed) mutable {
        // Made at the first frame rather than with the player, because a player may be created
        // before there is a rod to look at.
        if (!steering) steering.emplace(LookAtRod(), goal);
        const float gap = steering->TargetAngle(sight, elapsed) - sight.Angle;
        return std::clamp(gap * hand.Eagerness, -hand.TopSpeed, hand.TopSpeed);
    };
}

class Clumsy {
public:
    explicit Clumsy(unsigned seed) : _chance(seed) {}

    float operator()(const Sight& sight, float elapsed) {
        // The front of the queue is what the player sees now. At 0.05 s a frame the loop below
        // keeps four sights, so the front is three frames old, or 0.15 s. The half frame of margin
        // keeps rounding from changing that count. Until the queue has filled, the player goes on
        // seeing the first sight.
        _unseen.push_back(sight);
        while (static_cast<float>(_unseen.size() - 1) * elapsed > kClumsyDelay + elapsed / 2) _unseen.pop_front();
        // Starts at zero, so the first frame already draws an error, which then holds for 0.7 s.
        if ((_secondsToNextError -= elapsed) < 0) {
            _secondsToNextError = kSecondsPerError;
            _error = std::uniform_real_distribution(-kClumsyError, kClumsyError)(_chance);
        }
        Sight seen = _unseen.front();
        seen.Angle += _error;
        return _player(seen, elapsed);
    }

private:
    Player _player = Steer(Steering::Goal::Pour, kClumsyHand);
    std::mt19937 _chance;
    std::deque<Sight> _unseen;
    float _error = 0;
    float _secondsToNextError = 0;
};

// Alternates between turning by a fixed angle and standing still. The direction comes from the
// sign of the speed alone, as the constructor drops the sign of the angle.
class StepAndRest {
public:
    StepAndRest(float radians, float radiansPerSecond, float rest)
        : _step(std::abs(radians)), _speed(radiansPerSecond), _rest(rest), _left(_step) {}

    float operator()(const Sight&, float elapsed) {
        if (_restLeft > 0) {
            _restLeft -= elapsed;
            return 0;
        }
        // The last frame of a step turns only what is left, so the sum is exact: 0.1 rad at 2
        // rad/s and 0.03 s a frame goes 0.06, then 0.04.
        const float turn = std::min(_left, std::abs(_speed) * elapsed);
        if ((_left -= turn) <= 0) {
            _left = _step;
            _restLeft = _rest;
        }
        // The caller multiplies by the frame time again, so dividing by it here gives back the
        // intended turn. The frame time must not be zero.
        return glm::degrees(std::copysign(turn, _speed)) / elapsed;
    }

private:
    float _step, _speed, _rest;
    float _left;
    float _restLeft = 0;
};

// Clockwise, as the tutorial's hand turns, is negative.
float Clockwise(Try attempt) {
    return attempt.IsReversed ? 1.0f : -1.0f;
}

}  // namespace

Player CarefulPlayer() {
    return Steer(Steering::Goal::Pour, kSureHand);
}

Player ClumsyPlayer(unsigned seed) {
    return Clumsy(seed);
}

Player SpillingPlayer() {
    return Steer(Steering::Goal::Spill, kSureHand);
}

Player Spinner(float degreesPerSecond) {
    return [=](const Sight&, float) { return degreesPerSecond; };
}

Player Stepper(float radians, float radiansPerSecond, float restSeconds) {
    return StepAndRest(radians, radiansPerSecond, restSeconds);
}

std::optional<Vector2> Newcomer::Finger(float seconds) const {
    static const engine::Path arc(belvex::TutorialArc(), engine::PathType::CatmullRom, belvex::kArcResolution);
    const float sweep = belvex::kSweepDuration / Pace;
    // Pace shortens the sweep and the rest alike: at 2 the rest lasts 0.3 s.
    const float roundTime = sweep + kNewcomerRest / Pace;
    const float round = std::fmod(seconds, roundTime);
    // With 3 sweeps the finger stays away for good once three full rounds have passed.
    if (round >= sweep || (Sweeps > 0 && seconds >= roundTime * static_cast<float>(Sweeps))) return std::nullopt;
    const float share = engine::Evaluate(engine::Ease::InOutSine, round / sweep);
    return Vector2(arc.PointAt(IsReversed ? 1 - share : share));
}

std::vector<BlindPlayer> BlindPlayers() {
    // Each ForTry call makes a new player, so no state passes from one try to the next.
    std::vector<BlindPlayer> players;
    for (const float speed : kCirclingSpeeds) {
        players.push_back({"circling", fmt::format("circles at {} rad/s", speed), [=](Try attempt) -> AnyPlayer {
                               return Spinner(glm::degrees(speed * attempt.Tempo) * Clockwise(attempt));
                           }});
    }
    for (const StepSize steps : kStepSizes) {
        players.push_back({"stepping", fmt::format("turns {} rad and rests {} s", steps.Radians, steps.Rest),
                           [=](Try attempt) -> AnyPlayer {
                               // Tempo changes the speed and the rest but not the angle: at 0.8 a
                               // step turns at 1.6 rad/s, and a rest of 0.5 s becomes 0.625 s.
                               return Stepper(steps.Radians, kStepSpeed * attempt.Tempo * Clockwise(attempt),
                                              steps.Rest / attempt.Tempo);
                           }});
    }
    for (const float pace : kBlindPaces) {
        players.push_back({"newcomer", fmt::format("newcomer at {}", pace), [=](Try attempt) -> AnyPlayer {
                               return Newcomer{.Pace = pace * attempt.Tempo, .IsReversed = attempt.IsReversed};
                           }});
    }
    return players;
}

}  // namespace halvane::test
