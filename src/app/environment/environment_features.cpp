/*
 * Applies a game's lighting and physics configs to the engine each time one is added to the config
 * context. Lighting replaces the directional light entity and then overwrites the render settings;
 * physics sets both gravities. Both read the config when the reaction runs, not when the feature
 * is built.
 */
#include "app/environment/environment_features.h"

#include "app/config/lighting_config.h"
#include "app/config/physics_config.h"
#include "app/games/active_game.h"
#include "contexts/contexts.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace halvane {
namespace {

void ReplaceDirectionalLight(Contexts& contexts, bool wanted) {
    // The old light goes even when a new one is wanted, as its template belongs to the game that
    // was active then.
    if (GameEntity* const old = contexts.game.directionalLightEntity()) {
        old->isDestroyed(true);
        // Clearing the flag at once frees the role for the new light, without waiting for the old
        // entity to be gone.
        old->isDirectionalLight(false);
    }
    if (!wanted) return;
    GameEntity& light = contexts.game.CreateEntity();
    light.isDirectionalLight(true);
    // Throws std::logic_error when no game is active, so the game must be active before its
    // lighting config is added.
    light.AddAsset(ActiveGameName(contexts.app) + " Directional Light");
}

void ApplyRenderSettings(const ILightingConfig& lighting) {
    // A reference, so the assignments change the renderer's own settings.
    engine::RenderSettings& settings = engine::Renderer::Instance().Settings();
    settings.AmbientColor = lighting.AmbientColor;
    settings.Fog = lighting.Fog;
    settings.FogColor = lighting.FogColor;
    settings.FogMode = lighting.FogMode;
    settings.FogDensity = lighting.Density;
    settings.FogStart = lighting.FogStart;
    settings.FogEnd = lighting.FogEnd;
}

}  // namespace

LightingFeature::LightingFeature(Contexts& contexts) {
    AddReactive("ApplyLightingConfigSystem", contexts.config, ConfigMatcher::LightingConfig().Added(), [&] {
        ReplaceDirectionalLight(contexts, contexts.config.lighting().UseDirectionalLight);
        ApplyRenderSettings(contexts.config.lighting());
    });
}

PhysicsFeature::PhysicsFeature(Contexts& contexts) {
    AddReactive("ApplyPhysicsConfigSystem", contexts.config, ConfigMatcher::PhysicsConfig().Added(), [&] {
        engine::Physics::Instance().SetGravity(contexts.config.physics().Gravity3D);
        engine::Physics::Instance().SetGravity2D(contexts.config.physics().Gravity2D);
    });
}

}  // namespace halvane
