/*
 * Reacts to rings being marked solved, failed or off the rod, and turns their counts into stars,
 * flags and the end of the level. StarFeature writes the star component, and the delayed decision
 * of WinConditionFeature reads it back through EarnedStars. A level with all its rings solved is
 * complete at once, while a mixed result waits for that decision.
 */
#include "games/belvex/rules/rules.h"

#include "contexts/contexts.h"
#include "engine/tween/tween.h"
#include "games/belvex/level/star_counts.h"

namespace halvane::belvex {
namespace {

constexpr float kSecondsToDecide = 1;

// Counts the rings of the current level.
class RingCounts {
public:
    explicit RingCounts(GameContext& game)
        : _live(Rings(game, GameMatcher::BelvexRingPosition())),
          _offTheRod(Rings(game, GameMatcher::BelvexOffTheRod())),
          _solved(Rings(game, GameMatcher::BelvexSolved())),
          _failed(Rings(game, GameMatcher::BelvexFail())) {}

    int Live() const { return static_cast<int>(_live.Count()); }
    int OffTheRod() const { return static_cast<int>(_offTheRod.Count()); }
    int Solved() const { return static_cast<int>(_solved.Count()); }
    int Failed() const { return static_cast<int>(_failed.Count()); }

private:
    // Leaves out destroyed rings, so that the ones of a replaced level don't distort the counts.
    // For the live rings `kind` is the position matcher again, which adds no further condition.
    static ecs::Group<GameEntity> Rings(GameContext& game, const auto& kind) {
        return game.GetGroup(
            GameMatcher::AllOf(GameMatcher::BelvexRingPosition(), kind).NoneOf(GameMatcher::Destroyed()));
    }

    ecs::Group<GameEntity> _live, _offTheRod, _solved, _failed;
};

// A ring of a level that has just been replaced has no say in the new one.
bool IsLiveRing(GameEntity& entity) {
    return entity.hasBelvexRingPosition() && !entity.isDestroyed();
}

// Decides the level a moment after its last ring has settled, in which a ring may still roll in.
class CheckFailSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit CheckFailSystem(GameContext& game)
        : ReactiveSystem(game, {GameMatcher::BelvexSolved().Added(), GameMatcher::BelvexFail().Added()}),
          _game(game),
          _rings(game) {}

    void TearDown() override { DropDecision(); }
    void DropDecision() { _delay.Kill(); }

private:
    bool Filter(GameEntity& entity) override { return IsLiveRing(entity); }

    // With five live rings, three solved and one failed add up to 4, so nothing happens yet. A
    // second failure makes 5 and starts the wait.
    void React(const ecs::EntityList<GameEntity>&) override {
        if (_rings.Live() != _rings.Solved() + _rings.Failed()) return;
        _delay = engine::DelayedCall(_life, kSecondsToDecide, [this] { Decide(); }).SetUnscaled();
    }

    // The stars are read when the wait ends, not when it starts, so a ring solved in between still
    // counts. A single star is enough to complete the level.
    void Decide() { EarnedStars(_game) < 1 ? _game.isLevelFailed(true) : _game.isLevelComplete(true); }

    GameContext& _game;
    RingCounts _rings;
    Trackable _life;
    engine::TweenSlot _delay;
};

// If ten rings asked for 4 solved for one star and 7 for two, 5 solved would give one star and a
// ring count of 4 out of 4. Three stars take all ten, which is why that case is tested first.
void CountStars(GameContext& game, int rings, int solved) {
    const int one = StarCounts::GetOneStarCount(rings), two = StarCounts::GetTwoStarCount(rings);
    const int stars = solved == rings ? 3 : solved >= two ? 2 : solved >= one ? 1 : 0;
    game.ReplaceBelvexMinRingCount(std::min(solved, one), one);
    // An unchanged number is not written again, so listeners hear of the stars when the number
    // really differs.
    if (stars != EarnedStars(game)) game.ReplaceBelvexStars(stars);
}

}  // namespace

int EarnedStars(const GameContext& game) {
    return game.hasBelvexStars() ? game.belvexStars().Value : 0;
}

WinConditionFeature::WinConditionFeature(Contexts& contexts) {
    GameContext& game = contexts.game;
    const RingCounts rings(game);

    auto& checkFail = Add<CheckFailSystem>(game);
    // A decision still waiting belongs to the level before. Left running, it would complete or
    // fail the level that has just begun.
    AddReactive("DropDecisionSystem", game, GameMatcher::CurrentLevel().Added(), [&] { checkFail.DropDecision(); });

    AddReactive("CheckWinSystem", game, GameMatcher::BelvexSolved().Added(), [&game, rings] {
        if (rings.Solved() == rings.Live()) game.isLevelComplete(true);
    }).Where(IsLiveRing);

    // One failed ring sets this flag. It does not end the level, which CheckFailSystem decides.
    AddReactive("FailSystem", game, GameMatcher::BelvexFail().Added(), [&game, rings] {
        if (rings.Failed() > 0) game.isBelvexRingIsFail(true);
    }).Where(IsLiveRing);

    AddReactive("RingsOnRodSystem", game, GameMatcher::BelvexOffTheRod().Added(), [&game, rings] {
        if (rings.OffTheRod() == rings.Live()) game.isBelvexAllRingsOff(true);
    }).Where(IsLiveRing);
}

StarFeature::StarFeature(Contexts& contexts) {
    GameContext& game = contexts.game;
    AddReactive("ResetStarsSystem", game, GameMatcher::StartLevel().Added(), [&] { game.ReplaceBelvexStars(0); });
    AddReactive("StarSystem", game, GameMatcher::BelvexSolved().Added(), [&game, rings = RingCounts(game)] {
        CountStars(game, rings.Live(), rings.Solved());
    }).Where(IsLiveRing);
}

}  // namespace halvane::belvex
