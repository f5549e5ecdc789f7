/*
 * Checks the event journal on real files in the engine's state folder. Each test writes through
 * one or more Journal objects and reads the result back through a JournalReader, so what counts is
 * the content on disk and not the state of an object.
 */
#include "sdk/journal.h"

#include <gmock/gmock.h>

#include "support/journal_reader.h"

namespace halvane::test {
namespace {

using sdk::Journal;

class JournalTest : public testing::Test, public EngineHarness {
protected:
    // Engine() can be used here because the base classes are constructed before the members.
    const std::filesystem::path _state = Engine().Settings().StateFolder;
    JournalReader _reader{*this};
};

TEST_F(JournalTest, EachEventIsOneLineAndALaterRunAppends) {
    // 61,250 ms are one minute and 1.25 seconds, which appear as 08:01:01.250 below.
    ShiftCalendar(std::chrono::milliseconds(61'250));
    // Each record has a Journal of its own, so the second one has to append to an existing file.
    // The line break must be escaped to keep the event on one line, and the byte 0xFF, which is
    // not valid UTF-8, becomes U+FFFD.
    Journal(_state).Record("suite", "open", {{"id", "a\n\"b\"\xFF"}, {"count", 2}});
    Journal(_state).Record("social", "rate");

    const auto entries = _reader.TakeEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["parameters"]["id"], "a\n\"b\"\uFFFD");
    EXPECT_EQ(entries[1].Write(),
              R"({"time":"2027-01-15T08:01:01.250Z","service":"social","event":"rate","parameters":{}})");
}

TEST_F(JournalTest, AFullFileIsSetAsideAndTheNewestEventsAreKept) {
    constexpr std::uintmax_t kLimit = 1000;
    // Ten runs of seven events number them from 0 to 69. As every run opens the file anew, the
    // limit has to take in what earlier runs wrote.
    for (int run = 0; run < 10; ++run) {
        Journal journal(_state, kLimit);
        for (int event = 0; event < 7; ++event) journal.Record("suite", "tick", {{"number", run * 7 + event}});
    }

    EXPECT_LE(file_size(_state / Journal::kFileName), kLimit);
    EXPECT_THAT(file_size(_state / Journal::kOlderFileName), testing::AllOf(testing::Gt(800u), testing::Le(kLimit)));
    EXPECT_EQ(_reader.Take().back(), R"(suite tick {"number":69})");
}

TEST_F(JournalTest, AFileThatCannotBeWrittenCostsOneWarningAndIsTriedAgain) {
    // A folder with the file's name makes opening the file fail.
    create_directories(_state / Journal::kFileName);
    Journal journal(_state);
    journal.Record("suite", "lost");
    journal.Record("suite", "lost");
    journal.Flush();
    EXPECT_THAT(Log().Lines(engine::LogLevel::Warn), testing::ElementsAre(testing::HasSubstr("journal.jsonl")));

    remove(_state / Journal::kFileName);
    journal.Record("suite", "kept");
    // The lost events are not made up for once writing works again.
    EXPECT_EQ(_reader.Take(), JournalReader::Lines{"suite kept {}"});
}

}  // namespace
}  // namespace halvane::test
