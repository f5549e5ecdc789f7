// The eye on the scene. It looks along its node's z axis and fills the logical screen.
#pragma once

#include <optional>

#include "engine/core/screen.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

class Camera : public Behaviour {
public:
    float FieldOfView = 60;  // vertical, in degrees
    bool Orthographic = false;
    float OrthographicSize = 5;  // half the height in view
    float NearPlane = 0.3f;
    float FarPlane = 1000;

    Color BackgroundColor = kBlack;
    // When set, the background runs from BackgroundColor at the top to this at the bottom.
    std::optional<Color> BackgroundBottomColor;

    // The one that draws: of those that are running, the last to be enabled. Null when there is none.
    static Camera* Main();

    static constexpr int PixelHeight() { return kScreenHeight; }
    static constexpr float Aspect() { return float(kScreenWidth) / kScreenHeight; }

    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    // On the screen x and y are logical pixels, and z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The logical pixels that one unit covers at that place.
    float PixelsPerUnitAt(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float PixelsPerUnit(float distance) const;
};

}  // namespace halvane::engine
