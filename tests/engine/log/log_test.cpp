#include "engine/log/log.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace halvane::engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogFile : public testing::Test {
protected:
    // Returns what reached stderr.
    std::string WriteLines(bool verbose) const {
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
    std::filesystem::path _file = _folder.Path() / "state" / "game.log";
};

TEST_F(LogFile, OnlyAVerboseLogHasTheDetails) {
    WriteLines(false);
    EXPECT_THAT(FileText(), Not(HasSubstr("detail")));
    EXPECT_THAT(WriteLines(true), HasSubstr("detail"));
    EXPECT_THAT(FileText(), HasSubstr("detail"));
}

TEST_F(LogFile, StaysSmallAndKeepsTheLatestLines) {
    const LogSink sink(OpenProgramLog(_file, false));
    const std::string filler(10'000, 'x');
    for (int line = 0; line < 500; ++line) LogInfo("{} {}.", filler, line);

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_file.parent_path())) bytes += entry.file_size();
    EXPECT_LE(bytes, 2u << 20);
    EXPECT_TRUE(FileText().ends_with(" 499.\n"));
}

TEST_F(LogFile, GoesOnWithoutAFileThatCannotBeMade) {
    _folder.Write("state", "a file where the folder should be");
    EXPECT_THAT(WriteLines(false), AllOf(HasSubstr("without a log file"), HasSubstr("trouble")));
}

}  // namespace
}  // namespace halvane::engine
