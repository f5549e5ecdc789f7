// Runs the real engine on a simulated clock, with a temporary data folder. Needs no test framework, so that the tools
// and benchmarks use it too.
#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "support/log_capture.h"
#include "support/recording_platform.h"
#include "support/temporary_folder.h"

namespace halvane::test {

class EngineHarness {
public:
    // Runs the engine with no application.
    EngineHarness();
    virtual ~EngineHarness();

    engine::Engine& Engine() const { return *_engine; }
    LogCapture& Log() { return _log; }
    // Lasts through restarts.
    RecordingPlatform& Platform() const { return *_platform; }
    const TemporaryFolder& Folder() const { return _folder; }

    // Puts a file in front of the shipped assets.
    void WriteAsset(const std::filesystem::path& file, std::string_view content) const;

    void SetFrameRate(float framesPerSecond) { _frameTime = 1 / framesPerSecond; }
    float FrameTime() const { return _frameTime; }
    void Step(int frames = 1);
    void Advance(float seconds);
    // Steps until the condition holds. Returns false when it did not within that many simulated seconds.
    bool AdvanceUntil(const std::function<bool()>& condition, float limit = 10);
    // Moves the calendar without running frames.
    void ShiftCalendar(TimeSpan span) { _now = _now + span; }

    // The pointer, in logical pixels with y up. Each runs the frames that deliver it.
    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    void Click(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void TurnWheel(float notches);

    // Nodes are named "PlayButton", or "Popup/PlayButton" for one anywhere below a node "Popup". One is shown when it
    // is active and, on a canvas, neither faded out by its groups nor wholly off the screen or clipped.
    bool IsShown(std::string_view name) const { return FindShown(name) != nullptr; }
    engine::Node* FindShown(std::string_view name) const;
    // Clicks the centre of the shown node, after scrolling it into view. Throws std::runtime_error when there is none,
    // or when the press would not reach it.
    void Tap(std::string_view name);

    // Presses the key for a frame and lets it go.
    void PressKey(engine::Key key);
    void TypeText(std::string_view text);

    // Draws the frame as it stands, 540 by 960, and writes it as a PNG. The first call opens an unseen window.
    void Screenshot(const std::filesystem::path& file) const;

    // As if given on the command line, from the next start on.
    void SetLinks(std::vector<std::string> links) { _links = std::move(links); }

    // Makes a fresh engine on the same folders. One that is running goes without a Quit, as in a crash.
    void RestartEngine();
    void StopEngine() { _engine.reset(); }

private:
    void Send(engine::InputEvent event);

    TemporaryFolder _folder;
    LogCapture _log;
    std::shared_ptr<RecordingPlatform> _platform = std::make_shared<RecordingPlatform>();
    std::vector<std::string> _links;
    float _frameTime = 1.0f / 60;
    DateTime _now = DateTime::FromUnixTime(std::chrono::seconds(1'800'000'000));
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace halvane::test
