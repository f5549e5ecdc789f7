// The template "TutorialView": a hand in the world that traces a path again and again.
#pragma once

#include "contexts/contexts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"

namespace halvane::belvex {

// It registers for nothing: whoever places it passes the path on.
class TutorialView final : public engine::Behaviour {
public:
    engine::SpriteRenderer* Hand = nullptr;  // on a child, offset so that its fingertip is at this node
    engine::SpritePtr FingerUpSprite;
    engine::SpritePtr FingerDownSprite;
    engine::Ease Ease = engine::Ease::InOutSine;
    engine::PathType PathType = engine::PathType::CatmullRom;
    float Speed = 4;  // points of the path a second

    void UpdateVisible(bool visible);
    void OnAnyTutorialPath(GameEntity& entity, const std::vector<Vector2>& path);
    void OnAnyTutorialPathRemoved(GameEntity&) { UpdateVisible(false); }

    void FingerUp() const { Hand->Sprite = FingerUpSprite; }
    void FingerDown() const { Hand->Sprite = FingerDownSprite; }

private:
    void OnCreate() override;
    void OnDestroy() override { _gameListener.Reset(); }

    ecs::ListenerEntity<GameEntity> _gameListener;
    bool _visible = false;
    engine::TweenSlot _showHideTween;
    engine::SequenceSlot _sequence;
};

}  // namespace halvane::belvex
