#include "main/app_controller.h"

#include "app/config/service_config.h"
#include "contexts/contexts.h"
#include "engine/log/log.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "main/app_systems.h"
#include "sdk/outside_services.h"
#include "ui/views/view.h"

namespace halvane {

AppController::AppController(std::vector<GameFactory> games, const ServiceChoice& chooseServices)
    : _contexts(std::make_unique<Contexts>()),
      _outsideServices(
          std::make_unique<sdk::OutsideServices>([this] { return _contexts->config.service().RemoteConfigUrl; })) {
    if (chooseServices) chooseServices(*_outsideServices);
    // The exception itself goes on to the engine, which ends the program with its text.
    ecs::Feature::SetFailureReporter([](const ecs::System& culprit, const std::exception& error) {
        engine::LogError("{} failed: {}", culprit.Name(), error.what());
    });
    _appSystems = std::make_unique<AppSystems>(*_contexts, std::this_thread::get_id(), std::move(games));
    _contexts->app.SetAppSystems(_appSystems.get());
}

AppController::~AppController() {
    ecs::Feature::SetFailureReporter({});
}

void AppController::OnStart() {
    // A game reads its configs some frames into start-up, and a start that fails there must leave the saves alone.
    engine::Preferences::Instance().SetHeld(true);
    _appSystems->Initialize();
    Assets::Instantiate(false, "SplashScreen");
}

void AppController::OnFrame() {
    _outsideServices->Answers.Drain();
    _appSystems->Execute();
    _appSystems->Cleanup();

    // What the player answers or leaves behind during start-up is worth saving too.
    const AppContext& app = _contexts->app;
    if (app.isGameReady() || app.isAppPaused() || engine::Input::Instance().Pointer().Pressed) {
        engine::Preferences::Instance().SetHeld(false);
    }
}

void AppController::OnPause(bool paused) {
    _contexts->app.isAppPaused(paused);
    // There will be no frame until the app resumes, so the systems that watch the flag get their turn now.
    if (paused) OnFrame();
}

void AppController::OnLowMemory() {
    engine::Resources::Instance().UnloadUnused();
}

void AppController::OnQuit() {
    for (engine::Node* root : std::vector(engine::Scene::Instance().Roots())) {
        for (IView* view : root->GetAllInChildren<IView>()) view->OnQuit();
    }
    OnFrame();
    _appSystems->TearDown();
}

}  // namespace halvane
