// The playing field: fits the camera to the level, lays the floor, and celebrates a ring in the hole and a win.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "games/belvex/physics/physical_setup.h"
#include "ui/views/engine_view.h"

namespace halvane::belvex {

class LevelView final : public EngineView,
                        public IAnyLevelCompleteListener,
                        public IAnyLevelBoundsListener,
                        public IAnyRingInHoleListener,
                        public IAnyThemeConfigListener {
public:
    FloorPhysics Floor;
    engine::MeshRenderer* FunnelMeshRenderer = nullptr;

    // At the mouth of the hole, and the parent of everything below.
    engine::Node* Hole = nullptr;
    engine::SpriteRenderer* SpriteRenderer = nullptr;  // the flash
    engine::ParticleSystem* ConfettiParticleSystem = nullptr;
    engine::ParticleSystem* RingParticleSystem = nullptr;
    std::vector<engine::ParticleSystem*> LevelCompleteParticleSystems;
    std::vector<engine::SpriteRenderer*> ArrowSpriteRenderers;

    std::shared_ptr<const engine::Template> PerfectPrefab;

    void Link(Contexts& contexts, GameEntity& entity) override;

    void OnAnyLevelComplete(GameEntity& entity) override;
    void OnAnyLevelBounds(GameEntity& entity, const Bounds& bounds) override;
    void OnAnyRingInHole(GameEntity& entity, float value, int id) override;
    void OnAnyThemeConfig(ConfigEntity& entity, const std::shared_ptr<const IThemeConfig>& theme) override;

    // Backs the camera off until a field of that size fits between the safe area's edges.
    void SetCamera(float size, Vector3 center) const;
    void EnableArrows(bool enabled) const;
    // Floats a word of praise in the colour of that ring.
    void PerfectRing(int id) const;

private:
    void CelebrateWin();

    Ref<engine::Camera> _camera;
    engine::SequenceSlot _colorTween;
    ecs::ListenerEntity<ConfigEntity> _configListener;
};

}  // namespace halvane::belvex
