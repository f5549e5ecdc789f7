#include "support/player/players.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <random>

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
constexpr Hand kSureHand{6, 240};
constexpr Hand kClumsyHand{3, 180};

constexpr float kClumsyDelay = 0.15f;
constexpr float kClumsyError = 5;
constexpr float kSecondsPerError = 0.7f;

constexpr float kNewcomerRest = 0.6f;

Player Steer(Steering::Goal goal, Hand hand) {
    return [=, steering = std::optional<Steering>()](const Sight& sight, float elapsed) mutable {
        if (!steering) steering.emplace(LookAtRod(), goal);
        const float gap = steering->TargetAngle(sight, elapsed) - sight.Angle;
        return std::clamp(gap * hand.Eagerness, -hand.TopSpeed, hand.TopSpeed);
    };
}

class Clumsy {
public:
    explicit Clumsy(unsigned seed) : _chance(seed) {}

    float operator()(const Sight& sight, float elapsed) {
        _unseen.push_back(sight);
        while (static_cast<float>(_unseen.size() - 1) * elapsed > kClumsyDelay + elapsed / 2) _unseen.pop_front();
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

std::optional<Vector2> Newcomer::Finger(float seconds) const {
    static const engine::Path arc(belvex::TutorialArc(), engine::PathType::CatmullRom, belvex::kArcResolution);
    const float sweep = belvex::kSweepDuration / Pace;
    const float roundTime = sweep + kNewcomerRest / Pace;
    const float round = std::fmod(seconds, roundTime);
    if (round >= sweep || (Sweeps > 0 && seconds >= roundTime * static_cast<float>(Sweeps))) return std::nullopt;
    const float share = engine::Evaluate(engine::Ease::InOutSine, round / sweep);
    return Vector2(arc.PointAt(Backwards ? 1 - share : share));
}

}  // namespace halvane::test
