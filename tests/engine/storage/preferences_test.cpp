#include "engine/storage/preferences.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/database.h"
#include "engine/storage/file_layout.h"
#include "engine/storage/preference_file.h"
#include "support/engine_harness.h"
#include "support/log_capture.h"

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

std::string Content(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path().filename());
    return files;
}

// No file can grow beyond that many bytes while this lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Gives a folder and its files these permissions while it lives, and makes them bind root too.
class Restriction {
public:
    Restriction(fs::path folder, fs::perms ofFiles, fs::perms ofFolder = fs::perms(0555)) : _folder(std::move(folder)) {
        fs::permissions(_folder.parent_path(), fs::perms(0755));
        Apply(ofFolder, ofFiles);
        if (getuid() == 0) std::ignore = seteuid(65534);
    }
    ~Restriction() {
        std::ignore = seteuid(getuid());
        Apply(fs::perms(0755), fs::perms(0644));
    }

private:
    void Apply(fs::perms ofFolder, fs::perms ofFiles) const {
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, ofFiles);
        fs::permissions(_folder, ofFolder);
    }

    fs::path _folder;
};

// Makes the folder and its files another user's, and acts as that user while it lives: root could read a file of any
// mode.
class AsOwner {
public:
    explicit AsOwner(fs::path folder) : _folder(std::move(folder)) {
        if (getuid() != 0) return;
        fs::permissions(_folder.parent_path(), fs::perms(0755));
        Own(kUser);
        std::ignore = seteuid(kUser);
    }
    ~AsOwner() {
        if (getuid() != 0) return;
        std::ignore = seteuid(0);
        Own(0);
    }

private:
    static constexpr uid_t kUser = 65534;

    void Own(uid_t user) const {
        std::ignore = lchown(_folder.c_str(), user, user);
        for (const auto& file : fs::directory_iterator(_folder)) std::ignore = lchown(file.path().c_str(), user, user);
    }

    fs::path _folder;
};

// In a process of its own: it dies at a write that would make a file longer than that, as a kill there would.
void DieBeyond(rlim_t room) {
    rlimit full{};
    getrlimit(RLIMIT_FSIZE, &full);
    full.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &full);
    std::signal(SIGXFSZ, SIG_DFL);
}

// Where a start in a process of its own dies: at the cut of a log, just before it or just after it.
enum class KillAtCut { Never, Before, After };
KillAtCut killAtTheCut = KillAtCut::Never;

// A start in a process of its own, which dies when it would write beyond that many bytes, or else as it has played.
int StartUntilKilled(const fs::path& folder, std::optional<rlim_t> room = std::nullopt,
                     const std::function<void(Preferences&)>& play = {}) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (room) DieBeyond(*room);
        try {
            Preferences store(folder);
            if (play) play(store);
            std::raise(SIGKILL);
        } catch (...) {
        }
        _exit(EXIT_FAILURE);  // not on into the other tests
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

class PreferencesTest : public testing::Test, public test::EngineHarness {
protected:
    static Preferences& Store() { return Preferences::Instance(); }
    // What the popup shows, and the player reads.
    static std::string ReadNotice() {
        std::string notice = Store().TakeNotice().value_or("");
        Store().NoticeSeen(notice);
        return notice;
    }

    void SaveCoinsAndStop(int coins) {
        Store().SetInt("Coins", coins);
        Step();
        StopEngine();
    }

    const fs::path _data = Engine().Settings().DataFolder;
    const fs::path _file = _data / Preferences::kFileName;
};

TEST_F(PreferencesTest, KeepsWholeFramesOnly) {
    const std::string awkward("'); DROP TABLE\0\xff", 16);
    Store().SetInt("Coins", -7);
    Store().SetFloat("Share", 0.1f);
    Store().SetString(awkward, awkward);
    Store().SetString("Digits", "007");
    Store().SetInt("Gone", 1);
    Step();
    Store().DeleteKey("Gone");
    Step();
    Store().SetInt("Coins", 99);
    RestartEngine();

    EXPECT_EQ(Store().GetInt("Coins"), -7);
    EXPECT_EQ(Store().GetFloat("Share"), 0.1f);
    EXPECT_EQ(Store().GetString(awkward), awkward);
    EXPECT_EQ(Store().GetString("Digits"), "007");
    EXPECT_FALSE(Store().HasKey("Gone"));

    Store().DeleteAll();
    Store().SetInt("Fresh", 1);
    Engine().Quit();
    RestartEngine();
    EXPECT_FALSE(Store().HasKey("Coins"));
    EXPECT_TRUE(Store().HasKey("Fresh"));
    EXPECT_FALSE(Store().TakeNotice());
}

TEST_F(PreferencesTest, AFrameThatChangesNothingLeavesTheDiskAlone) {
    Store().SetInt("Coins", 5);
    Step();
    {
        const FullDisk full;
        Store().SetInt("Coins", 5);
        Store().DeleteKey("Absent");
        Step();
    }
    EXPECT_FALSE(Store().TakeNotice());
}

// An integer beyond the range of int is clamped rather than dropped: levels and coins stay as near as they can.
TEST_F(PreferencesTest, ValuesOfTheWrongTypeOrRangeReadAsTheFallbackOrTheNearerEnd) {
    SaveCoinsAndStop(5);
    Database(_file, Database::Access::Write)
        .Run(
            "INSERT INTO preferences VALUES ('Text', '12'), ('Wide', 4294967297), ('Low', -4294967297), ('Real', "
            "1e300), ('Blob', x'01'), ('Null', NULL)");
    RestartEngine();
    for (const char* key : {"Text", "Real", "Blob", "Null"}) {
        EXPECT_EQ(Store().GetInt(key, -1), -1) << key;
        EXPECT_EQ(Store().GetFloat(key, -1), -1) << key;
    }
    EXPECT_EQ(Store().GetInt("Wide", -1), INT_MAX);
    EXPECT_EQ(Store().GetInt("Low", -1), INT_MIN);
    EXPECT_EQ(Store().GetFloat("Wide", -1), -1);
    EXPECT_EQ(Store().GetString("Coins", "none"), "none");
    EXPECT_EQ(Store().GetInt("Coins"), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideUnchangedAndThePlayerToldWhere) {
    SaveCoinsAndStop(5);
    const std::string sound = Content(_file);
    const std::string damaged[] = {std::string(9000, 'x'), "S", sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(4096, '\x7f')};
    int number = 0;
    for (const std::string& content : damaged) {
        Folder().Write(_file, content);
        RestartEngine();
        const std::string kept = _file.string() + ".damaged-" + std::to_string(++number);
        EXPECT_THAT(ReadNotice(), HasSubstr(kept));
        EXPECT_FALSE(Store().HasKey("Coins"));
        SaveCoinsAndStop(number);
        EXPECT_TRUE(Content(kept) == content) << kept;
    }
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), number);
}

// SQLite opens such a file read-only, which would look like a folder that cannot be written. It still reads it, so the
// progress is written anew; a header in the log, which SQLite reads in its place, is the one that counts.
TEST_F(PreferencesTest, AFileThatOnlyALaterFormatMayWriteIsSetAsideAndWrittenAnew) {
    Store().SetInt("Coins", 7);
    Step();
    const std::string newPlayer = Content(_file), newPlayersLog = Content(_file.string() + "-wal");
    SaveCoinsAndStop(7);
    const std::string checkpointed = Content(_file);
    const auto withWriteVersion = [](std::string database, char version) {
        database[18] = version;
        return database;
    };
    const std::tuple<std::string, std::string, bool> cases[] = {
        {withWriteVersion(checkpointed, 3), "", true},
        {withWriteVersion(checkpointed, '\xff'), "", true},
        {withWriteVersion(newPlayer, 3), newPlayersLog, false},
    };
    int number = 0;
    for (const auto& [database, log, isDamaged] : cases) {
        Folder().Write(_file, database);
        Folder().Write(_file.string() + "-wal", log);
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), 7) << number;
        Store().SetInt("Coins", 8);
        Step();
        const std::string notice = ReadNotice();
        if (isDamaged) {
            const std::string kept = _file.string() + ".damaged-" + std::to_string(++number);
            EXPECT_THAT(notice, AllOf(HasSubstr("damaged and is written anew"), HasSubstr(kept))) << number;
            EXPECT_TRUE(Content(kept) == database) << number;
        } else {
            EXPECT_EQ(notice, "");
        }
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), 8) << number;
        EXPECT_FALSE(Store().TakeNotice()) << number;
        StopEngine();
    }
}

// The values are written anew, whole, under a name of their own before the damaged file moves, and take its place once
// it has: a kill anywhere on the way leaves the progress to the next start, in the one or the other. Until they are
// whole, a file spoilt in play holds the only copy, which is told.
TEST_F(PreferencesTest, AKillWhileADamagedFileIsWrittenAnewLeavesTheProgress) {
    // The rewrite dies in a write beyond the room, which is more than the log's index needs.
    constexpr rlim_t kRoom = 64 * 1024;
    Store().SetString("Large", std::string(2 * kRoom, 'x'));
    SaveCoinsAndStop(8);
    const std::string anew = Content(_file);
    RestartEngine();
    Store().SetInt("Coins", 7);
    Step();
    const fs::path log = _file.string() + "-wal", kept = _file.string() + ".damaged-1";
    const std::string sound = Content(_file), soundLog = Content(log);  // as a kill leaves them
    ASSERT_FALSE(ReadLog(log).Pages.contains(1));
    StopEngine();
    std::string damaged = sound;
    damaged[18] = 3;
    const std::string told = "The file with your progress was damaged and is written anew. The old one is kept as ";
    const auto writeAnew = [&](int move) {
        Folder().Write(_file.string() + ".new", anew);
        if (move > 0) Folder().Write(_file.string() + ".notice", told + kept.string());
        if (move > 1) fs::rename(log, kept.string() + "-wal");
        if (move > 2) fs::rename(_file, kept);
    };
    const std::tuple<const char*, std::function<void()>, int> kills[] = {
        {"while it writes anew",
         [&] {
             EXPECT_EQ(StartUntilKilled(_data, std::nullopt,
                                        [&](Preferences& store) {
                                            DieBeyond(kRoom);
                                            store.SetInt("Coins", 8);
                                            store.Commit();
                                        }),
                       SIGXFSZ);
         },
         7},
        {"before the notice", [&] { writeAnew(0); }, 8},
        {"before the log moves", [&] { writeAnew(1); }, 8},
        {"before the file moves", [&] { writeAnew(2); }, 8},
        {"before the new file takes its place", [&] { writeAnew(3); }, 8},
    };
    for (const auto& [where, kill, coins] : kills) {
        Folder().Write(_file, damaged);
        Folder().Write(log, soundLog);
        kill();
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), coins) << where;
        Store().SetInt("Coins", 10);
        Step();
        EXPECT_EQ(ReadNotice(), told + kept.string()) << where;
        EXPECT_TRUE(Content(kept) == damaged && Content(kept.string() + "-wal") == soundLog) << where;
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), 10) << where;
        EXPECT_FALSE(Store().TakeNotice()) << where;
        StopEngine();
        EXPECT_THAT(FilesIn(_data), testing::ElementsAre("preferences.db", "preferences.db-shm", "preferences.db-wal",
                                                         "preferences.db.damaged-1", "preferences.db.damaged-1-wal"))
            << where;
        fs::remove(kept);
        fs::remove(kept.string() + "-wal");
    }

    // Spoilt in play, and killed before the values written anew are whole.
    Folder().Write(_file, sound);
    Folder().Write(log, soundLog);
    const std::string spoilt = "Not a database!" + sound.substr(15);
    EXPECT_EQ(StartUntilKilled(_data, std::nullopt,
                               [&](Preferences& store) {
                                   Folder().Write(_file, spoilt);
                                   DieBeyond(kRoom);
                                   store.SetInt("Coins", 8);
                                   store.Commit();
                               }),
              SIGXFSZ);
    RestartEngine();
    EXPECT_EQ(ReadNotice(),
              "Your saved progress was damaged, so the game starts afresh. The old file is kept as " + kept.string());
    // SQLite may have copied the log into it, as it found the header.
    EXPECT_TRUE(Content(kept).starts_with("Not a database!"));
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedIsLeftAsItIs) {
    const std::string damaged(9000, 'x');
    Folder().Write(_file, damaged);
    {
        const Restriction readOnly(_data, fs::perms(0444));
        RestartEngine();
        EXPECT_THAT(Store().TakeNotice().value_or(""),
                    AllOf(HasSubstr("left where it is. This folder cannot be written: " + _data.string() + "."),
                          Not(HasSubstr("kept as"))));
    }
    StopEngine();
    EXPECT_TRUE(Content(_file) == damaged);
}

// The notice is a few lines of the game's own: anything else in its place is damage, which must neither stall the start
// nor stop the saving.
TEST_F(PreferencesTest, ANoticeThatIsNoneIsToldAsDamageAndKept) {
    SaveCoinsAndStop(1);
    const fs::path notice = _file.string() + ".notice";
    std::string noise(3'000'000, '\0');
    std::ranges::generate(noise, [bits = std::mt19937(1)]() mutable { return static_cast<char>(bits()); });
    std::string lines;
    for (int line = 0; line < 100'000; ++line) lines += "Saved.\n";
    const std::pair<std::function<void()>, fs::file_type> damaged[] = {
        {[&] { Folder().Write(notice, noise); }, fs::file_type::regular},
        {[&] { Folder().Write(notice, lines); }, fs::file_type::regular},
        {[&] { Folder().Write(notice, std::string(10'000'000, 'x')); }, fs::file_type::regular},
        {[&] { fs::create_directories(notice / "inside"); }, fs::file_type::directory},
        {[&] { ASSERT_EQ(mkfifo(notice.c_str(), 0644), 0); }, fs::file_type::fifo},
        // A link is not followed, to a file outside the folder or nowhere; one of those kept before stays.
        {[&] { fs::create_symlink(Folder().Path() / "nowhere", notice); }, fs::file_type::symlink},
        {[&] { fs::create_symlink(Folder().Write("outside", "Your saved progress was sent away.\n"), notice); },
         fs::file_type::symlink},
    };
    int number = 0;
    for (const auto& [damage, type] : damaged) {
        damage();
        RestartEngine();
        const std::string kept = notice.string() + ".damaged-" + std::to_string(++number);
        const std::string told = ReadNotice();
        EXPECT_TRUE(told == "Part of the saves was damaged, though not your progress. It is kept as " + kept)
            << number << ": " << told.substr(0, 200);
        EXPECT_EQ(fs::symlink_status(kept).type(), type) << number;
        EXPECT_EQ(Store().GetInt("Coins"), number);
        SaveCoinsAndStop(number + 1);
        RestartEngine();
        EXPECT_FALSE(Store().TakeNotice()) << number;
        StopEngine();
    }
}

// The notice that takes the place of a damaged one is whole before that moves, and a kill leaves no part of either.
TEST_F(PreferencesTest, ADamagedNoticeIsToldAfterAKillInItsSetAside) {
    SaveCoinsAndStop(1);
    const fs::path notice = _file.string() + ".notice", kept = notice.string() + ".damaged-1";
    const std::string damaged(20'000, 'x');
    const std::string told = "Part of the saves was damaged, though not your progress. It is kept as " + kept.string();
    const std::pair<const char*, std::function<void()>> kills[] = {
        {"in the new notice",
         [&] {
             Folder().Write(notice, damaged);
             EXPECT_EQ(StartUntilKilled(_data, told.size() / 2), SIGXFSZ);
         }},
        {"between the moves",
         [&] {
             Folder().Write(kept, damaged);
             Folder().Write(notice.string() + ".new", told);
         }},
    };
    for (const auto& [where, kill] : kills) {
        kill();
        RestartEngine();
        EXPECT_EQ(ReadNotice(), told) << where;
        EXPECT_TRUE(Content(kept) == damaged) << where;
        EXPECT_EQ(Store().GetInt("Coins"), 1) << where;
        StopEngine();
        EXPECT_THAT(FilesIn(_data), testing::ElementsAre("preferences.db", "preferences.db-shm", "preferences.db-wal",
                                                         "preferences.db.notice.damaged-1"))
            << where;
        fs::remove(kept);
    }
    // What a kill left of a notice that it was writing is not the notice.
    Folder().Write(notice.string() + ".part", "The file with your");
    RestartEngine();
    EXPECT_FALSE(Store().TakeNotice());
    EXPECT_FALSE(fs::exists(notice.string() + ".part"));
}

// Once they are whole, the values written anew are the progress, even where they cannot take the damaged file's place.
TEST_F(PreferencesTest, ValuesWrittenAnewAreThePlayersAlsoWhenTheyCannotBePutInPlace) {
    SaveCoinsAndStop(8);
    const std::string anew = Content(_file);
    RestartEngine();
    SaveCoinsAndStop(5);
    std::string damaged = Content(_file);
    damaged[18] = 3;
    Folder().Write(_file, damaged);
    Folder().Write(_file.string() + ".new", anew);
    fs::permissions(_data, fs::perms(0555));
    {
        const AsOwner owner(_data);
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), 8);
        Store().SetInt("Coins", 9);
        Step();
        StopEngine();
    }
    fs::permissions(_data, fs::perms(0755));
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 8);
    Store().SetInt("Coins", 10);
    Step();
    EXPECT_EQ(Content(_file.string() + ".damaged-1"), damaged);
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 10);
}

// Until the player can read it, what it holds must not be lost: nothing takes its place.
TEST_F(PreferencesTest, ANoticeThatCannotBeReadIsToldAndLeftAsItIs) {
    SaveCoinsAndStop(1);
    const fs::path notice = _file.string() + ".notice";
    const std::string untold = "Your latest progress may be missing. A copy is kept as " + _file.string() + "-wal.x";
    Folder().Write(notice, untold);
    fs::permissions(notice, fs::perms::none);
    Folder().Write(_file, std::string(9000, 'x'));  // which is told as well
    {
        const AsOwner owner(_data);
        RestartEngine();
        EXPECT_THAT(ReadNotice(), AllOf(HasSubstr("A notice about your saves could not be read. This file cannot be "
                                                  "read: " +
                                                  notice.string() + ". It is left as it is."),
                                        HasSubstr("The old file is kept as " + _file.string() + ".damaged-1")));
        SaveCoinsAndStop(2);
    }
    fs::permissions(notice, fs::perms(0644));
    EXPECT_EQ(Content(notice), untold);
    RestartEngine();
    EXPECT_EQ(ReadNotice(), untold);
    EXPECT_EQ(Store().GetInt("Coins"), 2);
}

// Paths are bytes, and the folder's name need not be UTF-8.
TEST_F(PreferencesTest, ANoticeReadsBackWhateverTheFolderIsCalled) {
    for (const char* folder : {"caf\xe9", "esc\x1b[0m\r"}) {
        const fs::path file = Folder().Path() / folder / Preferences::kFileName;
        fs::create_directories(file.parent_path());
        const std::string told = fmt::format("The old file is kept as {}.damaged-1\n\tand more", file.string());
        PreferenceFile::KeepUntold(file, told);
        EXPECT_EQ(PreferenceFile::ReadUntold(file), told) << folder;
    }
}

// SQLite reads the missing end of the last page as zeros, which can pass its own checks.
TEST_F(PreferencesTest, AFileCutAnywhereIsSetAsideOrReadsBackWhole) {
    for (int key = 0; key < 200; ++key) Store().SetString(fmt::format("Key{}", key), std::string(key % 90, 'a'));
    Step();
    StopEngine();
    const std::string whole = Content(_file);
    const StoredValues stored = PreferenceFile::Read(_file);
    constexpr std::size_t kPage = 4096;
    ASSERT_GE(whole.size(), 4 * kPage);

    const fs::path kept = _file.string() + ".damaged-1";
    int setAside = 0;
    for (std::size_t cut = kPage / 2; cut < whole.size(); cut += cut < whole.size() - kPage ? 89 : 1) {
        const std::string content = whole.substr(0, cut);
        Folder().Write(_file, content);
        Preferences store(_data);
        if (const auto notice = store.TakeNotice()) {
            store.NoticeSeen(*notice);
            ASSERT_THAT(*notice, HasSubstr(kept.string())) << cut;
            ASSERT_TRUE(Content(kept) == content) << cut;
            fs::remove(kept);
            ++setAside;
            continue;
        }
        for (const auto& [key, value] : stored) ASSERT_EQ(store.GetString(key), std::get<std::string>(value)) << cut;
    }
    EXPECT_GT(setAside, 0);
}

// Until the first checkpoint, the file is a bare header that counts fewer pages than the log holds.
TEST_F(PreferencesTest, ANewPlayersFirstCommitsAreReadFromTheLog) {
    Store().SetInt("Coins", 7);
    Step();
    const std::string database = Content(_file), log = Content(_file.string() + "-wal");
    ASSERT_EQ(database.size(), 4096);
    StopEngine();
    Folder().Write(_file, database);
    Folder().Write(_file.string() + "-wal", log);
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 7);
    EXPECT_FALSE(Store().TakeNotice());
}

// Each frame leaves one commit in the log. The log is taken as a crash would leave it.
class WriteAheadLogTest : public PreferencesTest {
protected:
    static constexpr std::size_t kHeader = 32, kFrame = 24 + 4096;

    WriteAheadLogTest() {
        SaveCoinsAndStop(7);
        RestartEngine();
        for (int coins = 10; coins <= 40; ++coins) {
            Store().SetInt("Coins", coins);
            Step();
        }
        _database = Content(_file);
        _log = Content(LogOf(_file));
        StopEngine();
    }

    static fs::path LogOf(const fs::path& file) { return file.string() + "-wal"; }

    void StartWith(const std::string& database, const std::string& log) {
        Folder().Write(_file, database);
        Folder().Write(LogOf(_file), log);
        RestartEngine();
    }
    void StartWith(const std::string& log) { StartWith(_database, log); }

    std::string Flipped(std::size_t at, int bit = 4) const {
        std::string log = _log;
        log[at] ^= static_cast<char>(1 << bit);
        return log;
    }

    std::string _database;
    std::string _log;
};

TEST_F(WriteAheadLogTest, WhatACrashCutShortIsDroppedWithoutAWord) {
    ASSERT_EQ(_log.size(), kHeader + 31 * kFrame);
    std::string stale = _log;
    std::fill(stale.end() - 4096, stale.end(), '\0');
    for (const std::string& log : {_log.substr(0, _log.size() - 1000), _log.substr(0, _log.size() - 4096), stale}) {
        StartWith(log);
        EXPECT_EQ(Store().GetInt("Coins"), 39);
        EXPECT_FALSE(Store().TakeNotice());
        EXPECT_FALSE(fs::exists(LogOf(_file).string() + ".damaged-1"));
    }
}

TEST_F(WriteAheadLogTest, DamageBeforeTheLastCommitIsKeptAndThePlayerTold) {
    const std::pair<std::string, int> cases[] = {
        {Flipped(kHeader + 24 + 100), 7},           // the first frame's page
        {Flipped(kHeader + 10 * kFrame + 2), 19},   // a later frame's page number
        {Flipped(kHeader + 3 * kFrame + 16), 12},   // a stored checksum
        {Flipped(kHeader + 29 * kFrame + 20), 38},  // that of the frame in front of the last commit
        {Flipped(12), 7},                           // the log's header
        {std::string(3 * kFrame, '\x5a'), 7},       // nothing like a log
    };
    int number = 0;
    for (const auto& [log, coins] : cases) {
        StartWith(log);
        const std::string kept = LogOf(_file).string() + ".damaged-" + std::to_string(++number);
        EXPECT_THAT(ReadNotice(), AllOf(HasSubstr("may be missing"), HasSubstr(kept))) << number;
        EXPECT_TRUE(Content(kept) == log) << number;
        EXPECT_EQ(Store().GetInt("Coins"), coins) << number;
        // What is left of the damage must not be taken for new damage after a crash.
        Store().SetInt("Coins", 100);
        Step();
        const std::string database = Content(_file), logAfter = Content(LogOf(_file));
        StopEngine();
        StartWith(database, logAfter);
        EXPECT_EQ(Store().GetInt("Coins"), 100) << number;
        EXPECT_FALSE(Store().TakeNotice()) << number;
    }
}

// Each bit of a byte in each field of the header and of the last three frames, flipped in turn. Only damage to the last
// commit's own frame looks like a write that a crash cut short.
TEST_F(WriteAheadLogTest, DamageToAnyFieldInFrontOfTheLastCommitIsTold) {
    struct Field {
        const char* name;
        std::size_t at;
    };
    const Field header[] = {{"magic", 3},       {"version", 5},      {"page size", 10}, {"checkpoint", 13},
                            {"first salt", 17}, {"second salt", 22}, {"first sum", 25}, {"second sum", 31}};
    const Field frame[] = {{"page number", 3}, {"commit size", 6}, {"first salt", 9},   {"second salt", 14},
                           {"first sum", 16},  {"second sum", 23}, {"page", 24 + 1000}, {"page end", kFrame - 1}};
    const std::size_t frames = (_log.size() - kHeader) / kFrame;
    ASSERT_EQ(frames, 31);
    const fs::path log = Folder().Path() / "log";
    const auto expect = [&](std::size_t at, bool isDamaged, std::size_t length, const std::string& where) {
        for (int bit = 0; bit < 8; ++bit) {
            Folder().Write(log, Flipped(at, bit));
            const LogReplay replay = ReadLog(log);
            EXPECT_EQ(replay.IsDamaged, isDamaged) << where << ", bit " << bit;
            EXPECT_EQ(replay.Length, length) << where << ", bit " << bit;
        }
    };
    for (const Field& field : header) expect(field.at, true, 0, std::string("header's ") + field.name);
    for (std::size_t index = frames - 3; index < frames; ++index) {
        for (const Field& field : frame) {
            const bool isLast = index == frames - 1;
            expect(kHeader + index * kFrame + field.at, !isLast, kHeader + index * kFrame,
                   fmt::format("frame {}'s {}", index, field.name));
        }
    }
}

// The player is told what is wrong in plain words; SQLite's are for the log.
TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheWritesAreTriedAgain) {
    SaveCoinsAndStop(5);
    {
        const FullDisk full;
        RestartEngine();
        Store().SetInt("Coins", Store().GetInt("Coins") + 1);
        Advance(5);
    }
    EXPECT_THAT(Log().Errors(),
                testing::ElementsAre(AllOf(HasSubstr("The disk is full"), HasSubstr("disk I/O error"))));
    EXPECT_THAT(Store().TakeNotice().value_or(""),
                AllOf(HasSubstr("cannot be saved. The disk is full."), Not(HasSubstr("I/O"))));
    Advance(2);
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 6);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndQuittingTriesOnceMore) {
    // With saves, and for a new player.
    const std::pair<bool, const char*> cases[] = {{true, "attempt to write a readonly database"},
                                                  {false, "unable to open database file"}};
    int coins = 5;
    for (const auto& [hasSaves, sqliteWords] : cases) {
        SaveCoinsAndStop(coins);
        if (!hasSaves) fs::remove(_file);
        Log().Clear();
        {
            const Restriction readOnly(_data, fs::perms(0444));
            RestartEngine();
            Store().SetInt("Coins", ++coins);
            Step();
            EXPECT_THAT(Store().TakeNotice().value_or(""),
                        AllOf(HasSubstr("cannot be saved. This folder cannot be written: " + _data.string() + "."),
                              Not(HasSubstr("database"))));
            EXPECT_THAT(Log().Errors(), testing::ElementsAre(HasSubstr(sqliteWords)));
        }
        Engine().Quit();
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), coins);
    }
}

TEST_F(PreferencesTest, AFileThatCouldNotBeReadIsNeverOverwritten) {
    SaveCoinsAndStop(5);
    {
        const Restriction unreadable(_data, fs::perms::none);
        RestartEngine();
    }
    EXPECT_THAT(Store().TakeNotice().value_or(""),
                AllOf(HasSubstr("cannot be read. This folder cannot be read: " + _data.string() + "."),
                      Not(HasSubstr("denied"))));
    EXPECT_THAT(Log().Errors(), testing::ElementsAre(HasSubstr("Permission denied")));
    SaveCoinsAndStop(0);
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 5);
}

TEST_F(PreferencesTest, ASecondInstanceIsRefused) {
    EXPECT_THAT([&] { Preferences second(_data); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(WriteAheadLogTest, DamageThatCannotBeKeptIsLeftAsItIs) {
    const std::string damaged = Flipped(kHeader + 10 * kFrame + 2);
    // The disk is full from the start, and part way through the copy.
    for (const rlim_t room : {rlim_t{0}, rlim_t{damaged.size() / 2}}) {
        Folder().Write(_file, _database);
        Folder().Write(LogOf(_file), damaged);
        {
            const FullDisk full(room);
            RestartEngine();
            EXPECT_THAT(Store().TakeNotice().value_or(""),
                        AllOf(HasSubstr("may be missing"), HasSubstr("cannot be kept: The disk is full.")))
                << room;
            EXPECT_EQ(Store().GetInt("Coins"), 19);
            Store().SetInt("Coins", 100);
            Step();
        }
        Engine().Quit();
        StopEngine();
        EXPECT_TRUE(Content(LogOf(_file)) == damaged) << room;
        for (const auto& entry : fs::directory_iterator(_data)) {
            EXPECT_THAT(entry.path().string(), Not(HasSubstr("damaged"))) << room;
        }
        EXPECT_EQ(PreferenceFile::Read(_file).at("Coins"), StoredValue(std::int64_t{19}));
    }
}

TEST_F(WriteAheadLogTest, DamageIsToldWholeAndOnceAcrossKills) {
    const std::string damaged = Flipped(kHeader + 10 * kFrame + 2);
    const fs::path kept = LogOf(_file).string() + ".damaged-1";
    Folder().Write(_file, _database);
    Folder().Write(LogOf(_file), damaged);
    // Killed while it copies the log,
    EXPECT_EQ(StartUntilKilled(_data, damaged.size() / 2), SIGXFSZ);
    EXPECT_FALSE(fs::exists(kept));
    // once it has made the copy,
    Folder().Write(kept, damaged);
    // and once it has cut the log, before the player sees the popup.
    EXPECT_EQ(StartUntilKilled(_data), SIGKILL);
    EXPECT_TRUE(Content(LogOf(_file)) != damaged);
    // Told once at each start, until the player taps the popup away.
    for (int start = 0; start < 3; ++start) {
        RestartEngine();
        EXPECT_EQ(Store().GetInt("Coins"), 19);
        const std::string notice = Store().TakeNotice().value_or("");
        if (start == 2) {
            EXPECT_EQ(notice, "");
            continue;
        }
        EXPECT_THAT(notice, AllOf(HasSubstr("may be missing"), HasSubstr(kept), Not(HasSubstr("\n")))) << start;
        if (start == 1) Store().NoticeSeen(notice);
    }
    EXPECT_TRUE(Content(kept) == damaged);
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(_data)) files.insert(entry.path().filename());
    EXPECT_THAT(files, testing::ElementsAre("preferences.db", "preferences.db-shm", "preferences.db-wal",
                                            "preferences.db-wal.damaged-1"));
}

// With a log and no index of it, which SQLite could not write there; and with a log that cannot be cut, in a folder
// that can be written.
TEST_F(WriteAheadLogTest, ALogThatCannotBeWrittenIsRead) {
    const std::string damaged = Flipped(kHeader + 10 * kFrame + 2), log = LogOf(_file).string();
    const std::tuple<std::string, fs::perms, int, testing::Matcher<std::string>> cases[] = {
        {_log, fs::perms(0555), 40, HasSubstr("cannot be saved. This folder cannot be written")},
        {damaged, fs::perms(0555), 19, HasSubstr("cannot be kept: This folder cannot be written")},
        {damaged, fs::perms(0777), 19,
         AllOf(HasSubstr("A copy is kept as " + log + ".damaged-1\n"),
               HasSubstr("cannot be saved. This file cannot be written: " + log + "."), Not(HasSubstr("folder")),
               Not(HasSubstr("cannot be kept")))},
    };
    for (const auto& [content, folder, coins, told] : cases) {
        Folder().Write(_file, _database);
        Folder().Write(LogOf(_file), content);
        {
            const Restriction readOnly(_data, fs::perms(0444), folder);
            RestartEngine();
            EXPECT_EQ(Store().GetInt("Coins"), coins);
            Store().SetInt("Coins", 100);
            Step();
            EXPECT_THAT(Store().TakeNotice().value_or(""), told);
        }
        StopEngine();
        EXPECT_TRUE(Content(LogOf(_file)) == content);
    }
}

// The index counts the log's commits in shared memory, which outlives a kill, and SQLite makes it anew from the log.
// A start that is then killed has made five commits, each one frame, over the file's own.
class LogBehindItsIndexTest : public PreferencesTest {
protected:
    static constexpr std::size_t kHeader = 32, kFrame = 24 + 4096;

    struct Saves {
        std::string database, log, index;
    };

    LogBehindItsIndexTest() {
        SaveCoinsAndStop(1);
        _killed = CommitAndKill();
    }

    Saves CommitAndKill(int commits = 5) {
        const Saves before{Content(_file)};
        EXPECT_EQ(StartUntilKilled(_data, std::nullopt,
                                   [commits](Preferences& store) {
                                       for (int coins = 2; coins <= commits + 1; ++coins) {
                                           store.SetInt("Coins", coins);
                                           store.Commit();
                                       }
                                   }),
                  SIGKILL);
        return {before.database, Content(LogOf()), Content(IndexOf())};
    }

    fs::path LogOf() const { return _file.string() + "-wal"; }
    fs::path IndexOf() const { return _file.string() + "-shm"; }

    // Without an index when it is empty.
    void Lay(const Saves& saves) {
        Folder().Write(_file, saves.database);
        Folder().Write(LogOf(), saves.log);
        fs::remove(IndexOf());
        if (!saves.index.empty()) Folder().Write(IndexOf(), saves.index);
    }
    void StartWith(const Saves& saves) {
        Lay(saves);
        RestartEngine();
    }

    // The saves, and all that was kept of them, are gone.
    void Clear() const {
        for (const auto& entry : fs::directory_iterator(_data)) {
            if (entry.path().filename().string().starts_with(Preferences::kFileName)) fs::remove(entry.path());
        }
    }

    Saves _killed;
};

TEST_F(LogBehindItsIndexTest, CommitsLostFromTheEndOfTheLogAreTold) {
    ASSERT_EQ(_killed.log.size(), kHeader + 5 * kFrame);
    // The log's header alone; cut in its first, third and fifth frame; and cut after its third.
    const std::pair<std::size_t, int> cuts[] = {{32, 1}, {4151, 1}, {8372, 3}, {12392, 4}, {20631, 5}};
    int number = 0;
    for (const auto& [cut, coins] : cuts) {
        const std::string log = _killed.log.substr(0, cut);
        const test::LogCapture logged;
        StartWith({_killed.database, log, _killed.index});
        const std::string kept = LogOf().string() + ".damaged-" + std::to_string(++number);
        EXPECT_THAT(ReadNotice(), AllOf(HasSubstr("may be missing"), HasSubstr(kept))) << cut;
        EXPECT_THAT(logged.Errors(), Contains(HasSubstr("ends before commits that its index counts"))) << cut;
        EXPECT_TRUE(Content(kept) == log) << cut;
        EXPECT_EQ(Store().GetInt("Coins"), coins) << cut;
        // SQLite's new index agrees with the log, also after a kill.
        Store().SetInt("Coins", 100);
        Step();
        const Saves after{Content(_file), Content(LogOf()), Content(IndexOf())};
        StopEngine();
        StartWith(after);
        EXPECT_EQ(Store().GetInt("Coins"), 100) << cut;
        EXPECT_FALSE(Store().TakeNotice()) << cut;
        StopEngine();
    }
}

TEST_F(LogBehindItsIndexTest, ALogWithoutAnIndexOfItsOwnIsReadWithoutAWord) {
    // A start that writes and quits in between begins another round of the log, with other salts.
    RestartEngine();
    SaveCoinsAndStop(7);
    const Saves later = CommitAndKill();
    ASSERT_NE(later.log.substr(16, 8), _killed.log.substr(16, 8));
    std::string torn = _killed.index;  // as a writer leaves it between its two copies of the header
    torn[48 + 16] ^= 1;
    const std::string cut = later.log.substr(0, 8372);
    const Saves cases[] = {
        {later.database, cut, ""},
        {later.database, cut, _killed.index},
        {_killed.database, _killed.log.substr(0, 8372), torn},
    };
    for (const Saves& saves : cases) {
        StartWith(saves);
        EXPECT_EQ(Store().GetInt("Coins"), 3);
        EXPECT_FALSE(Store().TakeNotice());
        EXPECT_FALSE(fs::exists(LogOf().string() + ".damaged-1"));
        StopEngine();
    }
}

// A start killed as it cuts a damaged log: before the cut, or after it, before SQLite makes the log's index anew. The
// next start tells of the one copy, once, and reads what comes before the damage.
TEST_F(LogBehindItsIndexTest, AKillAtTheCutOfADamagedLogLeavesOneCopyToldOnce) {
    std::string flipped = _killed.log;
    flipped[kHeader + kFrame + 24 + 100] ^= 1;  // the second commit's page
    const std::tuple<std::string, std::size_t, int> cases[] = {
        {flipped, kHeader + kFrame, 2},
        {_killed.log.substr(0, 8372), kHeader + 2 * kFrame, 3},
    };
    const fs::path kept = LogOf().string() + ".damaged-1";
    for (const auto& [log, length, coins] : cases) {
        for (const KillAtCut kill : {KillAtCut::Before, KillAtCut::After}) {
            const std::string where =
                fmt::format("{} bytes, killed {} the cut", log.size(), kill == KillAtCut::Before ? "before" : "after");
            Clear();
            Lay({_killed.database, log, _killed.index});
            killAtTheCut = kill;
            EXPECT_EQ(StartUntilKilled(_data), SIGKILL) << where;
            killAtTheCut = KillAtCut::Never;
            ASSERT_EQ(fs::file_size(LogOf()), kill == KillAtCut::Before ? log.size() : length) << where;
            RestartEngine();
            EXPECT_THAT(ReadNotice(), AllOf(HasSubstr("may be missing"), HasSubstr(kept), Not(HasSubstr("\n"))))
                << where;
            EXPECT_TRUE(Content(kept) == log) << where;
            EXPECT_FALSE(fs::exists(LogOf().string() + ".damaged-2")) << where;
            EXPECT_EQ(Store().GetInt("Coins"), coins) << where;
            StopEngine();
        }
    }
}

// A log too short for its header has no salts to match its index with, but SQLite empties or removes a log only once a
// checkpoint has copied all of it into the file: an index that counts frames which the file lacks has lost them.
TEST_F(LogBehindItsIndexTest, ALogCutShortOfItsHeaderIsToldWhenItsIndexCountsWhatTheFileLacks) {
    Clear();
    Lay({_killed.database});
    const Saves thirty = CommitAndKill(30);
    ASSERT_EQ(thirty.log.size(), kHeader + 30 * kFrame);
    // A kill after a checkpoint, once as SQLite leaves the log and once after it has emptied it.
    const auto checkpointed = [&](const char* mode) {
        Clear();
        Lay({_killed.database});
        Database database(_file, Database::Access::Write);
        database.Run("PRAGMA journal_mode = WAL");
        database.Run("UPDATE preferences SET value = 8 WHERE key = 'Coins'");
        database.Run(mode);
        return Saves{Content(_file), Content(LogOf()), Content(IndexOf())};
    };
    const Saves copied = checkpointed("PRAGMA wal_checkpoint(PASSIVE)"),
                emptied = checkpointed("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_EQ(emptied.log, "");
    std::string torn = _killed.index;  // as a writer leaves it between its two copies of the header
    torn[48 + 16] ^= 1;

    struct Case {
        const char* index;
        Saves saves;
        bool isTold;
        int coins;
    };
    std::vector<Case> cases;
    for (const std::size_t cut : {0, 1, 8, 16, 20, 24, 31}) {
        const auto cutShort = [cut](const Saves& saves) {
            return Saves{saves.database, saves.log.substr(0, cut), saves.index};
        };
        cases.push_back({"one of 5 frames", cutShort(_killed), true, 1});
        cases.push_back({"one of 30 frames", cutShort(thirty), true, 1});
        cases.push_back({"none", cutShort({_killed.database, _killed.log}), false, 1});
        cases.push_back({"a torn one", cutShort({_killed.database, _killed.log, torn}), false, 1});
        cases.push_back({"one that a checkpoint copied", cutShort(copied), false, 8});
    }
    cases.push_back({"one that a checkpoint emptied the log for", emptied, false, 8});
    for (const auto& [index, saves, isTold, coins] : cases) {
        const std::string where = fmt::format("a log of {} bytes, and as its index {}", saves.log.size(), index);
        const test::LogCapture logged;
        Clear();
        StartWith(saves);
        const fs::path kept = LogOf().string() + ".damaged-1";
        if (isTold) {
            EXPECT_THAT(ReadNotice(), AllOf(HasSubstr("may be missing"), HasSubstr(kept))) << where;
            EXPECT_THAT(logged.Errors(), Contains(HasSubstr("ends before commits that its index counts"))) << where;
            EXPECT_TRUE(fs::exists(kept) && Content(kept) == saves.log) << where;
        } else {
            EXPECT_FALSE(Store().TakeNotice()) << where;
            EXPECT_FALSE(fs::exists(kept)) << where;
        }
        EXPECT_EQ(Store().GetInt("Coins"), coins) << where;
        StopEngine();
    }
}

// A damaged file goes aside with its log. SQLite makes the next file's log, empty, before it makes the index anew: a
// kill in between must not leave the old index to count commits lost from it.
TEST_F(LogBehindItsIndexTest, TheIndexOfALogSetAsideIsNotTakenForTheNextLogs) {
    std::string spoilt = _killed.database;
    spoilt[0] = 'Z';
    Clear();
    Lay({spoilt, _killed.log, _killed.index});
    EXPECT_EQ(StartUntilKilled(_data), SIGKILL);
    ASSERT_FALSE(fs::exists(LogOf()));
    Folder().Write(LogOf(), "");
    RestartEngine();
    EXPECT_THAT(ReadNotice(), AllOf(HasSubstr(_file.string() + ".damaged-1"), Not(HasSubstr("may be missing"))));
    EXPECT_FALSE(fs::exists(LogOf().string() + ".damaged-1"));
}

}  // namespace
}  // namespace halvane::engine

// How the C++ library cuts a file: here it kills a start where a test asks it to.
extern "C" int truncate(const char* file, off_t length) noexcept {
    using halvane::engine::KillAtCut, halvane::engine::killAtTheCut;
    static auto* const cut = reinterpret_cast<int (*)(const char*, off_t)>(dlsym(RTLD_NEXT, "truncate"));
    if (killAtTheCut == KillAtCut::Before) std::raise(SIGKILL);
    const int result = cut(file, length);
    if (killAtTheCut == KillAtCut::After) std::raise(SIGKILL);
    return result;
}
