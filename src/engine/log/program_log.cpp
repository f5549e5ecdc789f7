// The log of the real program: stderr and a rotating file.
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/log/level_tag.h"
#include "engine/log/log.h"

namespace halvane::engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1024 * 1024;
constexpr std::size_t kOlderFilesKept = 1;

// The table is indexed by the enum's value, so it must keep the order of LogLevel: Fatal is 4 and
// gives critical.
spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err, spdlog::level::critical};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

LogSink::Callback OpenProgramLog(const std::filesystem::path& file, bool verbose) {
    // The _st sinks take no lock of their own. They rely on the log's lock, under which the
    // callback runs.
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    console->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    console->set_pattern("%^%v%$");

    auto logger = std::make_shared<spdlog::logger>("engine", console);
    // The logger filters before its sinks do: without `verbose` it drops debug lines, and the
    // console then drops information too, while the file keeps it.
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    logger->flush_on(spdlog::level::debug);
    // A full disk would otherwise be reported again for every line.
    logger->set_error_handler([](const std::string&) {});
    try {
        auto rotating = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept);
        rotating->set_pattern("%Y-%m-%d %T.%e %v");
        logger->sinks().push_back(std::move(rotating));
    } catch (const spdlog::spdlog_ex& error) {
        // Only the console is attached at this point, so the warning goes to stderr alone.
        logger->warn("{}Going on without a log file: {}", LevelTag(LogLevel::Warn), error.what());
    }
    // The callback shares ownership of the logger, which keeps the sinks alive as long as any copy
    // of it exists.
    return [logger](LogLevel level, std::string_view line) {
        // The lines of the framework's loggers come with their tag.
        const std::string_view tag = LevelTag(level);
        logger->log(ToLibraryLevel(level), "{}{}", line.starts_with(tag) ? "" : tag, line);
    };
}

}  // namespace halvane::engine
