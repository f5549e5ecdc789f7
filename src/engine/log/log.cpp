/*
 * Keeps pointers to the callbacks of the living sinks and passes them each line in order of
 * construction, all under one non-recursive lock, so a callback must not itself log or create or
 * destroy a sink.
 */
#include "engine/log/log.h"

#include <mutex>
#include <vector>

namespace halvane::engine {
namespace {

std::mutex sinkLock;
std::vector<const LogSink::Callback*> sinks;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinkLock);
    for (const auto* sink : sinks) (*sink)(level, line);
}

LogSink::LogSink(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(sinkLock);
    sinks.push_back(&_callback);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(sinkLock);
    std::erase(sinks, &_callback);
}

}  // namespace halvane::engine
