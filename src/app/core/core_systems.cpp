/*
 * Publishes the main-thread dispatcher in the app context and runs it on each Execute while the
 * app is not paused, and passes a host's log messages to a named logger.
 */
#include "app/core/core_systems.h"

#include "contexts/contexts.h"

namespace halvane {

// The dispatcher exists from construction on, but others can find it in the context only between
// Initialize and TearDown.
QueueOnMainThreadSystem::QueueOnMainThreadSystem(Contexts& contexts, std::thread::id mainThread)
    : _app(contexts.app), _dispatcher(std::make_shared<MainThreadDispatcher>(mainThread)) {}

void QueueOnMainThreadSystem::Initialize() {
    _app.SetMainThreadDispatcher(_dispatcher);
}

void QueueOnMainThreadSystem::Execute() {
    if (!_app.isAppPaused()) _dispatcher->Run();
}

void QueueOnMainThreadSystem::TearDown() {
    _app.RemoveMainThreadDispatcher();
}

void LoggingSystem::OnLog(std::string_view condition, std::string_view stacktrace, LogType type) {
    constexpr Logger kLogger("LoggingSystem");
    // Without a default case, a compiler that checks enum switches can warn when a LogType is
    // added.
    switch (type) {
        case LogType::Error: return kLogger.Error("{}\n{}", condition, stacktrace);
        case LogType::Assert: return kLogger.Info("{}", condition);
        case LogType::Warning: return kLogger.Warn("{}\n{}", condition, stacktrace);
        case LogType::Log: return kLogger.Debug("{}", condition);
        case LogType::Exception: return kLogger.Fatal("{}\n{}", condition, stacktrace);
    }
}

}  // namespace halvane
