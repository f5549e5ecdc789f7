/*
 * Appends events to a file as lines of JSON. Record only gathers the data on the caller's thread;
 * the formatting, the opening and the change of files happen in tasks on the writer, which alone
 * touches the stream.
 */
#include "sdk/journal.h"

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "engine/log/log.h"

namespace halvane::sdk {
namespace {

std::string Timestamp(DateTime utc) {
    using namespace std::chrono;
    const auto whole = floor<seconds>(utc.UnixTime());
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(static_cast<std::time_t>(whole.count())),
                       floor<milliseconds>(utc.UnixTime() - whole).count());
}

}  // namespace

Journal::Journal(std::filesystem::path folder, std::uintmax_t maxFileSize)
    : _folder(std::move(folder)), _maxFileSize(maxFileSize) {}

void Journal::Record(std::string_view service, std::string_view event, Parameters parameters) {
    if (_folder.empty()) return;
    // The time is taken now, not when the line is written, and the views are copied because their
    // text may be gone by then.
    _writer.Post([this, time = engine::Clock::Instance().UtcNow(), service = std::string(service),
                  event = std::string(event), parameters = std::move(parameters)]() mutable {
        engine::Json entry = Parameters{{"time", Timestamp(time)}, {"service", service}, {"event", event}};
        entry.Set("parameters", std::move(parameters));
        Append(entry.Write() + '\n');
    });
}

void Journal::Append(const std::string& line) {
    const std::filesystem::path path = _folder / kFileName;
    std::error_code error;
    if (!_file.is_open()) Open();
    // An empty file takes even a line above the limit, or such a line would never fit.
    if (_file && _fileSize > 0 && _fileSize + line.size() > _maxFileSize) {
        _file.close();
        // If this fails the file stays closed, so this line is dropped and the next one opens it
        // again.
        std::filesystem::rename(path, _folder / kOlderFileName, error);
        if (!error) Open();
    }
    if (_file << line << std::flush) {
        _fileSize += line.size();
        return;
    }

    if (_file.is_open()) {
        _file.close();
        // Half a line would spoil the next one too.
        std::filesystem::resize_file(path, _fileSize, error);
    }
    if (!std::exchange(_failureReported, true)) engine::LogWarn("Cannot write the journal {}", path.string());
}

void Journal::Open() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    _file = std::ofstream(_folder / kFileName, std::ios::app | std::ios::binary);
    _fileSize = std::filesystem::file_size(_folder / kFileName, error);
    // On an error file_size returns the largest value, which would look like a full file.
    if (error) _fileSize = 0;
}

}  // namespace halvane::sdk
