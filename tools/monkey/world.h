// The app with all that surrounds it in one run: its settings, its server, the dice and the ledger.
#pragma once

#include "engine/scene/routine.h"
#include "ledger.h"
#include "services/tracking/tracking_service.h"
#include "support/app_harness.h"
#include "support/loopback_server.h"
#include "util/random/random_service.h"

namespace halvane::monkey {

// Whoever steps it, the ledger is checked after each frame, and an error in the log throws.
class World : public test::AppHarness, private Trackable {
public:
    World(int seed, bool isTraced);
    ~World() override;

    RandomService& Dice() { return _dice; }
    Ledger& Books() { return _ledger; }
    // Simulated, without the time asleep and the jumps of the calendar.
    double Seconds() const { return _seconds; }
    void Trace(std::string_view text) const;

    // Launches the app and returns before its first frame.
    void Begin();
    void End(Ledger::Moment how);
    void Sleep(TimeSpan span);

    // A request takes exactly one frame, which makes a run repeatable, unless the server stalls.
    void SetServerReply(test::Reply reply);
    void StallServer(float seconds);
    static test::Reply GoodReply();

private:
    engine::Routine WatchFrames();
    void Inspect(Ledger::Moment moment);
    void KeepListening();
    void EndStall();

    RandomService _dice;
    bool _isTraced;
    test::LoopbackServer _server{GoodReply()};
    std::optional<double> _stalledUntil;
    std::optional<TrackingService> _listener;
    Ledger _ledger;
    double _seconds = 0;
};

}  // namespace halvane::monkey
