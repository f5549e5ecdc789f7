// The framework's named, levelled loggers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/log/log.h"

namespace halvane {

// Just a name, which must outlive it; loggers of one name share their level.
//     constexpr Logger kLogger("AdService");
//     kLogger.Debug("Show {}", trigger);
class Logger {
public:
    constexpr explicit Logger(std::string_view name) : _name(name) {}

    std::string_view Name() const { return _name; }

    void Log(engine::LogLevel level, std::string_view message) const;

    template <class... Arguments>
    void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        Log(engine::LogLevel::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    template <class... Arguments>
    void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        Log(engine::LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    template <class... Arguments>
    void Warn(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        Log(engine::LogLevel::Warn, fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    template <class... Arguments>
    void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        Log(engine::LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    template <class... Arguments>
    void Fatal(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        Log(engine::LogLevel::Fatal, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

private:
    std::string_view _name;
};

// The appender that writes "[WARN]  AdService: message" to the engine's log.
void AppendToEngineLog(const Logger& logger, engine::LogLevel level, std::string_view message);

// The levels and appenders of all loggers; set it up before other threads log. While there is none, every message
// goes to the engine's log, so that nothing from early start-up or late shut-down is lost.
class Logging : public Service<Logging> {
public:
    using Appender = std::function<void(const Logger&, engine::LogLevel, std::string_view message)>;

    void AddAppender(Appender appender) { _appenders.push_back(std::move(appender)); }
    // Drops that logger's messages below `least`.
    void SetLevel(std::string loggerName, engine::LogLevel least) { _levels[std::move(loggerName)] = least; }

private:
    friend class Logger;

    std::vector<Appender> _appenders;
    std::map<std::string, engine::LogLevel, std::less<>> _levels;
};

}  // namespace halvane
