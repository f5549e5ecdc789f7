// The engine's log. Any thread may write to it.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace halvane::engine {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

void WriteLog(LogLevel level, std::string_view line);

template <class... Arguments>
void LogDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogWarn(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Warn, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

// Hears every line for as long as it lives. The callback runs under the log's lock, on the writing thread.
class LogSink {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Callback callback);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Callback _callback;
};

// A sink for the real program: a size-limited file gets information and worse, stderr gets warnings and worse, and
// both get everything when `verbose` is set. Goes on without the file when it cannot be written.
LogSink::Callback OpenProgramLog(const std::filesystem::path& file, bool verbose);

}  // namespace halvane::engine
