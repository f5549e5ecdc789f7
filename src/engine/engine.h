// The engine as a whole: owns its modules, each reachable through its Instance(), and runs one frame at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/core/date_time.h"
#include "engine/core/service.h"

namespace halvane::engine {

class Platform;

// The engine's edges: where files are, and what stands in for the clock, the window and the speakers.
struct EngineSettings {
    std::vector<std::filesystem::path> AssetFolders;  // searched in order
    std::filesystem::path DataFolder;                 // preferences
    std::filesystem::path StateFolder;                // logs and the event journal
    std::function<DateTime()> UtcNow;                 // the system's calendar when empty
    std::shared_ptr<Platform> Host;                   // the desktop when null
    std::vector<std::string> Links{};                 // the deep links with which the program was started
};

class Engine : public Service<Engine> {
public:
    explicit Engine(EngineSettings settings);
    // Without a Quit before it this is like a crash: nothing of the unfinished frame is saved.
    ~Engine();

    const EngineSettings& Settings() const { return _settings; }

    // Takes the application and starts it. It lives until the scene has been cleared.
    void Start(std::unique_ptr<Application> application);

    // One frame, `elapsed` seconds after the last, up to but not including drawing.
    void Step(float elapsed);

    // Deep links: first those of the command line, then those that reach the running program. Each goes to the
    // handler; those that come while there is none wait for the next one. An empty handler stops the calls.
    void ReceiveLink(std::string url);
    void SetLinkHandler(std::function<void(const std::string& url)> handler);

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    void NotifyLowMemory();

    // Pauses, lets the application tear down, and saves.
    void Quit();

private:
    struct Modules;

    void FinishFrame();

    EngineSettings _settings;
    std::unique_ptr<Modules> _modules;
    std::unique_ptr<Application> _application;
    std::vector<std::string> _waitingLinks;
    std::function<void(const std::string&)> _linkHandler;
    bool _paused = false;
};

}  // namespace halvane::engine
