/*
 * Filters a message by its logger's level and hands it to each appender, or straight to the
 * engine's log while no Logging exists.
 */
#include "util/logging/logger.h"

#include "engine/log/level_tag.h"

namespace halvane {

void Logger::Log(engine::LogLevel level, std::string_view message) const {
    const Logging* const logging = Logging::TryInstance();
    if (!logging) return AppendToEngineLog(*this, level, message);
    const auto least = logging->_levels.find(_name);
    // A logger without a set level passes everything, and a message exactly at the least level
    // passes too.
    if (least != logging->_levels.end() && level < least->second) return;
    for (const auto& append : logging->_appenders) append(*this, level, message);
}

void AppendToEngineLog(const Logger& logger, engine::LogLevel level, std::string_view message) {
    engine::WriteLog(level, fmt::format("{}{}: {}", engine::LevelTag(level), logger.Name(), message));
}

}  // namespace halvane
