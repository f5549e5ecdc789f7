/*
 * Opens the program's log in a temporary folder, writes lines through the global functions and
 * compares what reached the file with what reached stderr. A LogSink receives lines for as long as
 * it lives, so each test keeps one in scope while it logs. Some tests read the file while the sink
 * is still open, which needs each line to be written out at once.
 */
#include "engine/log/log.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/temporary_folder.h"
#include "util/logging/logger.h"

namespace halvane::engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogFile : public testing::Test {
protected:
    // Returns what reached stderr.
    std::string WriteLines(bool verbose) const {
        // Capturing starts before the log is opened, so that complaints about opening it are
        // caught too.
        testing::internal::CaptureStderr();
        const LogSink sink(OpenProgramLog(_file, verbose));
        LogDebug("detail");
        LogWarn("trouble");
        return testing::internal::GetCapturedStderr();
    }

    std::string FileText() const {
        std::ostringstream text;
        text << std::ifstream(_file).rdbuf();
        return text.str();
    }

    test::TemporaryFolder _folder;
    // Must stay below _folder, whose path it uses. The folder "state" does not exist yet, so
    // opening the log has to create it.
    std::filesystem::path _file = _folder.Path() / "state" / "game.log";
};

TEST_F(LogFile, OnlyAVerboseLogHasTheDetails) {
    WriteLines(false);
    EXPECT_THAT(FileText(), Not(HasSubstr("detail")));
    EXPECT_THAT(WriteLines(true), HasSubstr("detail"));
    EXPECT_THAT(FileText(), HasSubstr("detail"));
}

TEST_F(LogFile, EveryLineHasOneTagAndOnlyTroubleReachesStderr) {
    const LogSink sink(OpenProgramLog(_file, false));
    testing::internal::CaptureStderr();
    LogInfo("quiet");
    LogError("plain");
    Logger("Named").Warn("tagged");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR] plain\n[WARN]  Named: tagged\n");

    std::ifstream file(_file);
    std::vector<std::string> lines;
    // Skips the date and the time, which differ on each run, and keeps the rest of the line from
    // its tag on.
    for (std::string date, time, line; std::getline(file >> date >> time >> std::ws, line);) lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("[INFO]  quiet", "[ERROR] plain", "[WARN]  Named: tagged"));
}

TEST_F(LogFile, StaysSmallAndKeepsTheLatestLines) {
    const LogSink sink(OpenProgramLog(_file, false));
    const std::string filler(10'000, 'x');
    // About 5 MB in all, against a limit of 2 MiB for the files of the folder together.
    for (int line = 0; line < 500; ++line) LogInfo("{} {}.", filler, line);

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_file.parent_path())) bytes += entry.file_size();
    EXPECT_LE(bytes, 2u << 20);
    EXPECT_TRUE(FileText().ends_with(" 499.\n"));
}

TEST_F(LogFile, GoesOnWithoutAFileThatCannotBeMade) {
    // A plain file takes the folder's name, so the folder cannot be created. Warnings must still
    // reach stderr.
    _folder.Write("state", "a file where the folder should be");
    EXPECT_THAT(WriteLines(false), AllOf(HasSubstr("without a log file"), HasSubstr("trouble")));
}

}  // namespace
}  // namespace halvane::engine
