/*
 * Fits a canvas or a camera to the safe area. OnStart registers the listener and then hands over
 * the present area, so start-up and later changes both go through OnAnySafeArea.
 */
#include "ui/safe_area/safe_area_fitters.h"

#include "engine/canvas/canvas.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "ui/safe_area/safe_area_util.h"

namespace halvane {

Rect AbstractSafeArea::CalculateSafeAreaRect(int top, int bottom, int left, int right) {
    // The origin is the lower left corner: on 1080 x 1920, a top of 100 and a bottom of 20 give
    // 1080 x 1800 at (0, 20).
    return {{left, bottom}, engine::kScreenSize - Vector2(left + right, top + bottom)};
}

void AbstractSafeArea::OnStart() {
    AppContext& app = Contexts::sharedInstance().app;
    _appListener.Create(app).AddAnySafeAreaListener(*this);
    DeliverSafeArea(app, *this);
}

void SafeAreaCanvas::OnAnySafeArea(AppEntity&, int top, int bottom, int left, int right) {
    const Vector2 required = Contexts::sharedInstance().app.safeAreaFactor().RequiredCanvasSize;
    GetNode().Get<engine::Canvas>()->SetReferenceResolution(required);

    const auto units = [](int pixels) { return static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(pixels)); };
    if (Top) Top->SetPreferredHeight(units(top));
    if (Bottom) Bottom->SetPreferredHeight(units(bottom));
    if (Left) Left->SetPreferredWidth(units(left));
    if (Right) Right->SetPreferredWidth(units(right));
}

void SafeAreaCamera::OnAnySafeArea(AppEntity&, int top, int bottom, int left, int right) {
    const Vector2 safe = CalculateSafeAreaRect(top, bottom, left, right).Size;
    // The height of the largest area of the target shape that fits. With a safe part of 1080 x
    // 1800 and a ratio of 0.5625, the smaller of 1800 and 1920 is 1800, so on a height of 1920 the
    // size grows by 1920 / 1800.
    const float fittingHeight = std::min(safe.y, safe.x / _targetAspectRatio);
    const float size = engine::kScreenSize.y / fittingHeight * _orthoSize;
    _camera->OrthographicSize = size;
    // Works from the stored size and position, so repeated changes do not add up. The safe centre
    // lies (top - bottom) / 2 pixels below the screen's, and a pixel is 2 * size / height units,
    // so the twos cancel.
    GetNode().SetPosition(_position + kUp * (size / engine::kScreenSize.y * static_cast<float>(top - bottom)));
}

// The camera's own values must be stored first, since the base method may call OnAnySafeArea at
// once.
void SafeAreaCamera::OnStart() {
    _camera = GetNode().Get<engine::Camera>();
    _orthoSize = _camera->OrthographicSize;
    _position = GetNode().Position();
    AbstractSafeArea::OnStart();
}

}  // namespace halvane
