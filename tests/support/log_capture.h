// Collects what is logged while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace halvane::test {

// Registers a log sink for as long as the object lives and keeps each line it receives with its
// level. Logging and reading may happen on different threads, so one mutex guards the list, and
// readers get copies.
class LogCapture {
public:
    // The lines of that level and worse, oldest first.
    std::vector<std::string> Lines(engine::LogLevel least = engine::LogLevel::Debug) const {
        const std::scoped_lock lock(_lock);
        std::vector<std::string> lines;
        for (const auto& [level, line] : _lines) {
            if (level >= least) lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }

    void Clear() {
        const std::scoped_lock lock(_lock);
        _lines.clear();
    }

private:
    mutable std::mutex _lock;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
    // Stays the last member: it is built after the mutex and the list that its callback uses, and
    // destroyed before them.
    engine::LogSink _sink{[this](engine::LogLevel level, std::string_view line) {
        const std::scoped_lock lock(_lock);
        _lines.emplace_back(level, line);
    }};
};

}  // namespace halvane::test
