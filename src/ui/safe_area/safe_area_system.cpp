#include "ui/safe_area/safe_area_system.h"

#include "app/config/app_config.h"

namespace halvane {
namespace {

// A device that reports more than this is not describing a notch.
constexpr int kMaxTopBorder = 300;

}  // namespace

SafeAreaSystem::SafeAreaSystem(Contexts& contexts, Vector2 screenSize, Rect safeArea)
    : ReactiveSystem(contexts.app, AppMatcher::SafeArea().Added()),
      _contexts(contexts),
      _screenSize(screenSize),
      _safeArea(safeArea) {}

void SafeAreaSystem::Initialize() {
    const int top = static_cast<int>(_screenSize.y) - static_cast<int>(_safeArea.Max().y);
    _contexts.app.SetSafeArea(top > kMaxTopBorder ? 0 : top, static_cast<int>(_safeArea.Min().y), 0, 0);
    DeriveFactor();
}

void SafeAreaSystem::DeriveFactor() {
    const auto& area = _contexts.app.safeArea();
    const Vector2 borders(area.Left + area.Right, area.Top + area.Bottom);
    const Vector2 required = _contexts.config.app().ReferenceResolution * (borders + _screenSize) / _screenSize;
    _contexts.app.ReplaceSafeAreaFactor(borders, required * borders / _screenSize, required);
}

}  // namespace halvane
