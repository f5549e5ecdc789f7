// The template "FlyingCurrency": icons that stream along curves from where they were earned to their counter.
#include <algorithm>

#include "app/config/currency_config.h"
#include "engine/render/sprite.h"
#include "ui/builder/builder.h"
#include "ui/views/engine_view.h"
#include "util/assets/assets.h"
#include "util/curves/bezier.h"
#include "util/pools/resetable_object_pool.h"
#include "util/random/random_service.h"

namespace halvane {
namespace {

// Answers a StartFlyingParticles entity with one flight: Spawn takes icons from the pool and gives
// them their curves and delays, a single tween moves them all, and its kill callback puts them
// back. Flights can overlap, as each has its own list of icons.
class FlyingCurrencyView final : public EngineView, public IAnyStartFlyingParticlesListener {
public:
    void Link(Contexts& contexts, GameEntity& entity) override {
        EngineView::Link(contexts, entity);
        entity.AddAnyStartFlyingParticlesListener(*this);
    }

    void OnDestroyed(GameEntity& entity) override {
        // Killing a flight runs its putAway, which needs the pool, so this is done while the view
        // is still whole. The list is emptied first, so no callback meets it half cleared.
        for (const engine::Tween& flight : std::exchange(_tweens, {})) flight.Kill();
        EngineView::OnDestroyed(entity);
    }

    void OnAnyStartFlyingParticles(GameEntity&, FlyingParticleType type, const Vector2& start, int amount) override {
        GetNode().SetAsLastSibling();
        const auto targets = _contexts->game.GetEntitiesWithTargetFlyingParticles(type).GetEntities();
        // Without a counter to fly to, no icons are taken. The target's position is read once
        // here, so a counter that moves later is not followed.
        if (!targets.empty()) Fly(type, start, targets.back().targetFlyingParticles().ScreenPosition(), amount);
    }

private:
    struct Icon {
        UiImage* Image;
        Vector2 Control;
        float Delay;  // in the time that one icon takes
    };

    std::vector<Icon> Spawn(FlyingParticleType type, Vector2 start, float spread, int amount) {
        const char* const typeName = type == FlyingParticleType::Currency ? "Currency" : "Experience";
        const SpritePtr sprite = Assets::Load<engine::Sprite>(true, std::string("FlyingParticle") + typeName);
        RandomService& random = RandomService::View();
        std::vector<Icon> icons;
        for (int i = 0; i < amount; ++i) {
            UiImage* const image = _pool.Get();
            image->SetSprite(sprite);
            image->Image->SizeToSprite();
            // The control point lies in a square around the start whose half side is spread: a
            // distance of 1000 and a curve factor of 0.3 give up to 300 pixels either way on both
            // axes.
            const Vector2 control = random.Vector2(start - spread, start + spread);
            // The first icon never waits, because the balance view times its fade by the first
            // arrival.
            icons.push_back({image, control, i == 0 ? 0 : random.Float(0, Config().FlyingMoneyDelay)});
        }
        return icons;
    }

    void Fly(FlyingParticleType type, Vector2 start, Vector2 end, int amount) {
        const auto icons = Spawn(type, start, glm::distance(start, end) * Config().FlyingMoneyCurveDistance, amount);
        const auto move = [=](float time) {
            for (const auto& [image, control, delay] : icons) {
                // The tween runs from 0 to the longest delay plus 1, so that the last icon can
                // finish too. With a longest delay of 0.2, an icon delayed by 0.1 is seen between
                // 0.1 and 1.1 of 1.2.
                const float way = time - delay;
                image->GetNode().SetPosition(Vector3(Bezier::GetPoint(start, control, control, end, way), 0));
                image->GetNode().SetActive(way > 0 && way < 1);
            }
        };
        // Tied to the kill, not to completion, so that a flight cut short also returns its icons.
        const auto putAway = [this, icons] {
            for (const Icon& icon : icons) _pool.Push(icon.Image);
        };
        // Drops the handles of ended flights, or the list would grow with every flight.
        std::erase_if(_tweens, [](const engine::Tween& flight) { return !flight.IsActive(); });
        _tweens.push_back(
            engine::TweenValue(*this, 0.0f, Config().FlyingMoneyDelay + 1, Config().FlyingMoneyDuration, move)
                .SetEase(engine::Ease::Linear)
                .OnKill(putAway));
    }

    const ICurrencyConfig& Config() const { return _contexts->config.currency(); }

    // An icon stays hidden until its flight moves it.
    ResetableObjectPool<UiImage*> _pool{[this] { return Builder(GetNode()).Image("Coin").Named("FlyingIcon"); },
                                        [](UiImage* icon, bool) { icon->GetNode().SetActive(false); }};
    std::vector<engine::Tween> _tweens;
};

// Has nothing to build, since the pool makes icons when a flight first needs them.
void BuildFlyingCurrency(Builder&, FlyingCurrencyView&) {}

const ViewTemplate kFlyingCurrency("FlyingCurrency", BuildFlyingCurrency);

}  // namespace
}  // namespace halvane
