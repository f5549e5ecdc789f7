/*
 * Builds the modules and drives them through frames, deep links, pausing and quitting. Step opens
 * a frame with time and input, runs the fixed steps that the clock grants, then updates the
 * application ahead of the scene nodes, with tweens and coroutines behind both. FinishFrame closes
 * a frame, a change of pause state and Quit alike, committing preferences and laying out canvases
 * after destruction.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/core/clock.h"
#include "engine/math/random.h"
#include "engine/net/web_client.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/storage/preferences.h"
#include "engine/text/glyph_cache.h"
#include "engine/tween/tweens.h"

namespace halvane::engine {

// In order of dependence: each module may use those above it, also while it is being destroyed.
struct Engine::Modules {
    explicit Modules(const EngineSettings& settings) : Settings(settings) {}

    // Refers to the Engine's own _settings, which is declared ahead of _modules and so outlives
    // them. It stays the first member here because the initialisers below read it.
    const EngineSettings& Settings;

    Clock Time{Settings.UtcNow};
    Random Chance;

    Resources Assets{Settings.AssetFolders};
    Preferences Saves{Settings.DataFolder};
    Mixer Sound;

    Device Machine{Settings.Host};
    Input Controls;
    Atlas Pictures;
    Renderer Drawing;

    GlyphCache Glyphs;
    CanvasSystem Canvases;
    EventSystem PointerEvents;

    Physics Bodies;

    Tweens Animations;
    Routines Coroutines;

    WebClient Web;

    Scene Nodes;
    SceneLoader Loader;
};

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)), _modules(std::make_unique<Modules>(_settings)), _waitingLinks(_settings.Links) {}

Engine::~Engine() {
    // Views reach into the application as they go, so they go first.
    _modules->Nodes.Clear();
    _application.reset();
}

void Engine::Start(std::unique_ptr<Application> application) {
    _application = std::move(application);
    _application->OnStart();
}

void Engine::Step(float elapsed) {
    _modules->Time.BeginFrame(elapsed);
    _modules->Controls.BeginFrame();
    _modules->Pictures.BeginFrame();
    _modules->PointerEvents.Update();

    // A frame may run this no times or several. Nodes go first, so the physics step follows what
    // FixedUpdate has just changed.
    while (_modules->Time.TakeFixedStep()) {
        _modules->Nodes.FixedUpdate();
        _modules->Bodies.Step();
    }

    _modules->Loader.Update();
    _modules->Web.Update();
    if (_application) _application->OnFrame();
    _modules->Nodes.Update();

    _modules->Animations.Update(_modules->Time);
    _modules->Coroutines.Update();

    FinishFrame();
    _modules->Coroutines.EndFrame();
    _modules->Sound.Update(elapsed);
}

void Engine::ReceiveLink(std::string url) {
    if (_linkHandler) {
        _linkHandler(url);
    } else {
        _waitingLinks.push_back(std::move(url));
    }
}

void Engine::SetLinkHandler(std::function<void(const std::string&)> handler) {
    _linkHandler = std::move(handler);
    if (!_linkHandler) return;
    // The exchange empties the queue before the first call, so a link that arrives from within the
    // handler cannot disturb the vector being walked.
    for (const std::string& url : std::exchange(_waitingLinks, {})) _linkHandler(url);
}

void Engine::SetPaused(bool paused) {
    // IsPaused already tells the new state when OnPause runs. Setting the current state again
    // stops here, without a second OnPause.
    if (std::exchange(_paused, paused) == paused) return;
    if (_application) _application->OnPause(paused);
    _modules->Sound.SetPaused(paused);
    _modules->Saves.RetryAtOnce();
    FinishFrame();
}

void Engine::NotifyLowMemory() {
    if (_application) _application->OnLowMemory();
}

void Engine::Quit() {
    SetPaused(true);
    if (_application) _application->OnQuit();
    // Behaviours get their last callbacks before the final save.
    _modules->Nodes.Clear();
    // Any commit made by SetPaused came before OnQuit and the clearing, so what those wrote needs
    // another one.
    _modules->Saves.RetryAtOnce();
    FinishFrame();
}

void Engine::FinishFrame() {
    _modules->Nodes.FinishDestruction();
    _modules->Bodies.FinishFrame();
    _modules->Saves.Commit();
    _modules->Canvases.UpdateLayout();
}

}  // namespace halvane::engine
