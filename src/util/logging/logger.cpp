#include "util/logging/logger.h"

#include <array>

namespace halvane {

void Logger::Log(engine::LogLevel level, std::string_view message) const {
    const Logging* const logging = Logging::TryInstance();
    if (!logging) return AppendToEngineLog(*this, level, message);
    const auto least = logging->_levels.find(_name);
    if (least != logging->_levels.end() && level < least->second) return;
    for (const auto& append : logging->_appenders) append(*this, level, message);
}

void AppendToEngineLog(const Logger& logger, engine::LogLevel level, std::string_view message) {
    constexpr std::array kTags{"[DEBUG]", "[INFO]", "[WARN]", "[ERROR]", "[FATAL]"};
    const char* const tag = kTags.at(static_cast<std::size_t>(level));
    engine::WriteLog(level, fmt::format("{:<7} {}: {}", tag, logger.Name(), message));
}

}  // namespace halvane
