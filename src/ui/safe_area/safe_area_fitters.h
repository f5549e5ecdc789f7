// Behaviours that fit a canvas or a camera into the safe area.
#pragma once

#include "contexts/contexts.h"
#include "engine/canvas/layout.h"

namespace halvane {

// Hears the safe area before its first frame, and whenever it changes.
class AbstractSafeArea : public engine::Behaviour, public IAnySafeAreaListener {
public:
    // In screen pixels.
    static Rect CalculateSafeAreaRect(int top, int bottom, int left, int right);

protected:
    void OnStart() override;

private:
    ecs::ListenerEntity<AppEntity> _appListener;
};

// Rescales the canvas on its node, and sizes the spacers around the safe content.
class SafeAreaCanvas final : public AbstractSafeArea {
public:
    engine::LayoutElement* Top = nullptr;  // each is optional
    engine::LayoutElement* Bottom = nullptr;
    engine::LayoutElement* Left = nullptr;
    engine::LayoutElement* Right = nullptr;

    void OnAnySafeArea(AppEntity& entity, int top, int bottom, int left, int right) override;
};

// Zooms the orthographic camera on its node out until an area of the target shape fits the safe part, and centres it.
class SafeAreaCamera final : public AbstractSafeArea {
public:
    // Width over height.
    explicit SafeAreaCamera(float targetAspectRatio = 0.5625f) : _targetAspectRatio(targetAspectRatio) {}

    void OnAnySafeArea(AppEntity& entity, int top, int bottom, int left, int right) override;

private:
    void OnStart() override;

    float _targetAspectRatio;
    engine::Camera* _camera = nullptr;
    float _orthoSize = 0;
    Vector3 _position{};
};

}  // namespace halvane
