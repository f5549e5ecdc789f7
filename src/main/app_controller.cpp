#include "main/app_controller.h"

#include "contexts/contexts.h"
#include "engine/scene/scene.h"
#include "main/app_systems.h"
#include "ui/views/view.h"

namespace halvane {

AppController::AppController(std::vector<GameFactory> games)
    : _contexts(std::make_unique<Contexts>()),
      _appSystems(std::make_unique<AppSystems>(*_contexts, std::this_thread::get_id(), std::move(games))) {
    _contexts->app.SetAppSystems(_appSystems.get());
}

AppController::~AppController() = default;

void AppController::OnStart() {
    _appSystems->Initialize();
    Assets::Instantiate(false, "SplashScreen");
}

void AppController::OnFrame() {
    _appSystems->Execute();
    _appSystems->Cleanup();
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
