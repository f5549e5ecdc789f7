#include "world.h"

#include "engine/core/clock.h"
#include "engine/net/web_client.h"
#include "fault.h"
#include "services/tracking/debug_tracker.h"
#include "settings.h"

namespace halvane::monkey {
namespace {

// The server's remote document sets only a few values, and the app names each of the others.
constexpr std::string_view kExpectedError = "could not be loaded from Firebase";

}  // namespace

World::World(int seed, bool isTraced) : _dice(seed), _isTraced(isTraced) {
    ChooseSettings(*this, _dice, _server.Url(""));
    _ledger.Open();
}

World::~World() {
    StopEngine();
}

void World::Trace(std::string_view text) const {
    if (_isTraced) fmt::print("{:8.2f}  {}\n", _seconds, text);
}

void World::Begin() {
    Launch();
    engine::StartRoutine(*this, WatchFrames());
    engine::WebClient::Instance().WaitForAll();
}

void World::End(Ledger::Moment how) {
    EndStall();
    how == Ledger::Moment::Quit ? Quit() : Crash();
    _listener.reset();
    Inspect(how);
}

void World::Sleep(TimeSpan span) {
    Pause();
    Inspect(Ledger::Moment::Frame);
    ShiftCalendar(span);
    Resume();
    if (!_stalledUntil) engine::WebClient::Instance().WaitForAll();
}

void World::SetServerReply(test::Reply reply) {
    EndStall();
    _server.SetReply(std::move(reply));
}

void World::StallServer(float seconds) {
    _server.Hold();
    _stalledUntil = _seconds + seconds;
}

// One answer serves as the remote document, the prediction and a sign of life.
test::Reply World::GoodReply() {
    return {.Body = R"({"App.AdFreeSeconds": 10, "Skin.AdReward": 90, "predictedLtv": 0.5, "conversionValue": 7})"};
}

engine::Routine World::WatchFrames() {
    while (true) {
        const engine::Wait endOfFrame = engine::EndOfFrame();
        co_await endOfFrame;
        _seconds += engine::Clock::Instance().UnscaledDeltaTime();
        if (_seconds >= _stalledUntil.value_or(0)) EndStall();
        KeepListening();
        Inspect(Ledger::Moment::Frame);
    }
}

void World::Inspect(Ledger::Moment moment) {
    const auto lines = Log().Lines();
    const auto errors = Log().Errors();
    Log().Clear();
    for (const std::string& line : lines) Trace("    " + line);
    for (const std::string& error : errors) Require(error.find(kExpectedError) != error.npos, "Logged: {}", error);
    _ledger.Check(moment, lines);
}

// The ledger reads the debug tracker's lines. Once analytics are refused, a service with only that tracker takes over.
void World::KeepListening() {
    bool isHeard = false;
    TrackingService::Instance().Track([&](ITracker&) { isHeard = true; });
    if (isHeard || !App().areAllServicesInitialized()) return;
    TrackingService::Trackers trackers;
    trackers.push_back(CreateDebugTracker(AllContexts()));
    _listener.emplace(AllContexts(), std::move(trackers)).SetGdprConsent(true);
}

void World::EndStall() {
    if (std::exchange(_stalledUntil, {})) _server.Release();
    engine::WebClient::Instance().WaitForAll();
}

}  // namespace halvane::monkey
