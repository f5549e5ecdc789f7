// The entry object: owns the contexts and the one pipeline, and runs it when the engine says so.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/games/game_registry.h"
#include "contexts/fwd.h"
#include "engine/application.h"
#include "meta/skins/skin_service.h"
#include "util/assets/assets.h"

namespace halvane {

class AppSystems;

namespace sdk {
struct OutsideServices;
}

// To be made on the main thread, while the engine is running.
class AppController final : public engine::Application {
public:
    // Puts other libraries in the place of the local stand-ins.
    using ServiceChoice = std::function<void(sdk::OutsideServices&)>;

    explicit AppController(std::vector<GameFactory> games = GameRegistration::All(),
                           const ServiceChoice& chooseServices = {});
    ~AppController() override;

    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnLowMemory() override;
    void OnQuit() override;

private:
    // In order of dependence: the systems, and the games that they own, go first.
    Assets _assets;
    SkinService _skinService;
    std::unique_ptr<Contexts> _contexts;
    std::unique_ptr<sdk::OutsideServices> _outsideServices;
    std::unique_ptr<AppSystems> _appSystems;
};

}  // namespace halvane
