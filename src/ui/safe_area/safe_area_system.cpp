/*
 * Turns the device's safe rectangle into borders, and the borders into the resolution the canvas
 * needs. Initialize does both; a later change of SafeArea repeats only the second step.
 */
#include "ui/safe_area/safe_area_system.h"

#include "app/config/app_config.h"
#include "engine/core/screen.h"
#include "engine/platform/device.h"

namespace halvane {
namespace {

// A device that reports more than this is not describing a notch.
constexpr int kMaxTopBorder = 300;

}  // namespace

SafeAreaSystem::SafeAreaSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::SafeArea().Added()), _contexts(contexts) {}

void SafeAreaSystem::Initialize() {
    const Rect safe = engine::Device::Instance().SafeArea();
    // Height is counted upwards, so on a screen of 1920 a safe top edge at 1820 leaves a border of
    // 100.
    const int top = engine::kScreenHeight - static_cast<int>(safe.Max().y);
    _contexts.app.SetSafeArea(top > kMaxTopBorder ? 0 : top, static_cast<int>(safe.Min().y), 0, 0);
    DeriveFactor();
}

void SafeAreaSystem::DeriveFactor() {
    const auto& area = _contexts.app.safeArea();
    const Vector2 borders(area.Left + area.Right, area.Top + area.Bottom);
    // With a height of 1920 for both screen and reference, borders of 120 require 2040, and are
    // themselves 2040 * 120 / 1920 = 127.5 canvas units.
    const Vector2 required =
        _contexts.config.app().ReferenceResolution * (borders + engine::kScreenSize) / engine::kScreenSize;
    _contexts.app.ReplaceSafeAreaFactor(borders, required * borders / engine::kScreenSize, required);
}

}  // namespace halvane
