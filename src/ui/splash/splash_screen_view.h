// The template "SplashScreen", which covers the game until it is ready.
#pragma once

#include "contexts/contexts.h"
#include "engine/scene/node.h"

namespace halvane {

// It lies above the game's canvas and below the app's.
class SplashScreenView final : public engine::Behaviour, public IAnyGameReadyListener {
public:
    void OnAnyGameReady(AppEntity&) override { GetNode().Destroy(); }

private:
    void OnStart() override;

    ecs::ListenerEntity<AppEntity> _appListener;
};

}  // namespace halvane
