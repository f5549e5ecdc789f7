// A camera whose background follows the theme while it is linked.
#pragma once

#include "ui/views/engine_view.h"

namespace halvane {

class CameraView : public EngineView, public IAnyThemeConfigListener {
public:
    engine::Camera* Camera = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyThemeConfig(ConfigEntity& entity, const std::shared_ptr<const IThemeConfig>& theme) override;

private:
    ecs::ListenerEntity<ConfigEntity> _configListener;
};

}  // namespace halvane
