/*
 * Turns the options into components on a new pooled game entity.
 */
#include "ui/effects/effects.h"

#include "contexts/contexts.h"

namespace halvane {
inline namespace GameContextEffectsExtension {

GameEntity& CreateEffect(GameContext& game, std::string asset, const EffectOptions& options) {
    GameEntity& effect = game.CreateEntity();
    effect.AddAsset(std::move(asset));
    // An option left out adds no component, and EffectView then falls back to the template's
    // value. Only presence is tested, so a scale of zero is still applied.
    if (options.Position) effect.AddEffectPosition(*options.Position);
    if (options.Rotation) effect.AddEffectRotation(*options.Rotation);
    if (options.Scale) effect.AddEffectScale(*options.Scale);
    if (options.Color) effect.AddEffectColor(*options.Color);
    if (options.Parent) effect.AddParent(options.Parent);
    effect.isPooled(true);
    return effect;
}

}  // namespace GameContextEffectsExtension
}  // namespace halvane
