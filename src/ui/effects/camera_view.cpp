/*
 * Registers the template "App Camera" and keeps a camera's background in the theme's colour. The
 * colour is written when the template is built, again on Link, and then on each theme change that
 * the listener hears, until OnDestroyed resets it.
 */
#include "ui/effects/camera_view.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "ui/theme/theme_config.h"

namespace halvane {
namespace {

// Fills the screen behind the canvases while no game has a camera of its own.
void BuildAppCamera(engine::Node& root) {
    auto& view = root.Add<CameraView>();
    view.Camera = &root.Add<engine::Camera>();
    const ConfigContext& config = Contexts::sharedInstance().config;
    if (config.hasThemeConfig()) view.Camera->BackgroundColor = config.theme().CameraBackgroundColor;
}

const engine::TemplateRegistration kAppCamera("App Camera", BuildAppCamera);

}  // namespace

void CameraView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    _configListener.Create(contexts.config).AddAnyThemeConfigListener(*this);
    // Unlike the builder, this does not ask whether there is a theme, so the theme config must be
    // set before a view is linked.
    Camera->BackgroundColor = contexts.config.theme().CameraBackgroundColor;
}

void CameraView::OnDestroyed(GameEntity& entity) {
    EngineView::OnDestroyed(entity);
    _configListener.Reset();
}

void CameraView::OnAnyThemeConfig(ConfigEntity&, const std::shared_ptr<const IThemeConfig>& theme) {
    Camera->BackgroundColor = theme->CameraBackgroundColor;
}

}  // namespace halvane
