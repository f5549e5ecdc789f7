/*
 * Converts between world, view and logical screen, and keeps the renderer's list of running
 * cameras. Both point conversions and the pixel scale rest on PixelsPerUnit, so they agree with
 * each other. Enabling appends a camera and disabling removes it, so the one enabled before takes
 * over again.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace halvane::engine {

Camera* Camera::Main() {
    const auto& cameras = Renderer::Instance().Contents().Cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Matrix4 Camera::WorldToView() const {
    // The scale is fixed at 1, so the node's own scale never stretches the view.
    return glm::inverse(ComposeTransform(GetNode().Position(), GetNode().Rotation(), Vector3(1)));
}

Matrix4 Camera::Projection() const {
    if (!Orthographic) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearPlane, FarPlane);
    const Vector2 half(OrthographicSize * Aspect(), OrthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = WorldToView() * Vector4(world, 1);
    return {kScreenSize * 0.5f + Vector2(view) * PixelsPerUnit(view.z), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Undoes WorldToScreenPoint, which needs the same z that it returned.
    const Vector3 view((Vector2(screen) - kScreenSize * 0.5f) / PixelsPerUnit(screen.z), screen.z);
    return GetNode().Position() + GetNode().Rotation() * view;
}

float Camera::PixelsPerUnitAt(Vector3 world) const {
    // A point nearer than the near plane, or behind the camera, is measured at the near plane.
    return PixelsPerUnit(std::max(NearPlane, WorldToScreenPoint(world).z));
}

float Camera::PixelsPerUnit(float distance) const {
    // Half the height in view: at 60 degrees and distance 10 it is 10 * tan(30°), about 5.77.
    const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return kScreenSize.y / 2 / (halfHeight == 0 ? 1e-6f : halfHeight);
}

void Camera::OnEnable() {
    Renderer::Instance().Contents().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Instance().Contents().Cameras, this);
}

}  // namespace halvane::engine
