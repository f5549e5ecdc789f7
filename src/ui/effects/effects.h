// One-shot effects, such as a burst of particles, which live for a fixed time and then return to their pool.
#pragma once

#include <optional>
#include <string>

#include "contexts/fwd.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace halvane {

class IView;

inline namespace GameContextEffectsExtension {

// The transform is local to the parent; what is left out is as in the template.
struct EffectOptions {
    std::optional<Vector3> Position{};
    std::optional<Quaternion> Rotation{};
    std::optional<Vector3> Scale{};
    std::optional<halvane::Color> Color{};
    Ref<IView> Parent{};
};

// Used as in `CreateEffect(contexts.game, "Confetti", {.Position = top, .Color = gold})`.
GameEntity& CreateEffect(GameContext& game, std::string asset, const EffectOptions& options = {});

}  // namespace GameContextEffectsExtension
}  // namespace halvane
