// The systems that set up time, the main-thread queue, logging and randomness.
#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "contexts/fwd.h"
#include "ecs/feature.h"
#include "util/logging/logger.h"
#include "util/main_thread_dispatcher.h"
#include "util/random/random_service.h"
#include "util/time/time_service.h"

namespace halvane {

class TimeFeature : public ecs::Feature {
public:
    TimeFeature() {
        AddInitialize("TimeSystem", [this] { _time.emplace(); });
    }

private:
    std::optional<TimeService> _time;
};

class InitRandomSystem : public ecs::System {
public:
    void Initialize() override { _sources.emplace(); }

private:
    std::optional<RandomSources> _sources;
};

// Runs the calls that other threads have queued, except while the app is paused.
class QueueOnMainThreadSystem : public ecs::System {
public:
    QueueOnMainThreadSystem(Contexts& contexts, std::thread::id mainThread);

    void Initialize() override;
    void Execute() override;
    void TearDown() override;

private:
    AppContext& _app;
    std::shared_ptr<MainThreadDispatcher> _dispatcher;
};

enum class LogType { Error, Assert, Warning, Log, Exception };

// Connects the named loggers to the engine's log.
class LoggingSystem : public ecs::System {
public:
    void Initialize() override { _logging.emplace().AddAppender(AppendToEngineLog); }

    // The other way round, for a host whose own messages should reach the appenders. Not to be fed from the engine's
    // log, to which they would return.
    static void OnLog(std::string_view condition, std::string_view stacktrace, LogType type);

private:
    std::optional<Logging> _logging;
};

}  // namespace halvane
