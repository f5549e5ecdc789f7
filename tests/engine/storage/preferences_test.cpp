#include "engine/storage/preferences.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/storage/database.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Content(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// No file can be written to while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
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
    Restriction(fs::path folder, fs::perms ofFiles) : _folder(std::move(folder)) {
        fs::permissions(_folder.parent_path(), fs::perms(0755));
        Apply(fs::perms(0555), ofFiles);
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

class PreferencesTest : public testing::Test, public test::EngineHarness {
protected:
    static Preferences& Store() { return Preferences::Instance(); }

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

TEST_F(PreferencesTest, ValuesOfTheWrongTypeOrRangeReadAsTheFallback) {
    SaveCoinsAndStop(5);
    Database(_file, Database::Access::Write)
        .Run(
            "INSERT INTO preferences VALUES ('Text', '12'), ('Wide', 4294967297), ('Real', 1e300), ('Blob', x'01'), "
            "('Null', NULL)");
    RestartEngine();
    for (const char* key : {"Text", "Wide", "Real", "Blob", "Null"}) {
        EXPECT_EQ(Store().GetInt(key, -1), -1) << key;
        EXPECT_EQ(Store().GetFloat(key, -1), -1) << key;
    }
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
        EXPECT_THAT(Store().TakeNotice().value_or(""), HasSubstr(kept));
        EXPECT_FALSE(Store().HasKey("Coins"));
        SaveCoinsAndStop(number);
        EXPECT_TRUE(Content(kept) == content) << kept;
    }
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), number);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheWritesAreTriedAgain) {
    SaveCoinsAndStop(5);
    {
        const FullDisk full;
        RestartEngine();
        Store().SetInt("Coins", Store().GetInt("Coins") + 1);
        Advance(5);
    }
    EXPECT_THAT(Log().Errors(), testing::ElementsAre(HasSubstr("cannot be saved")));
    Advance(2);
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 6);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndQuittingTriesOnceMore) {
    SaveCoinsAndStop(5);
    {
        const Restriction readOnly(_data, fs::perms(0444));
        RestartEngine();
        Store().SetInt("Coins", Store().GetInt("Coins") + 1);
        Step();
        EXPECT_THAT(Store().TakeNotice().value_or(""), HasSubstr("cannot be saved"));
    }
    Engine().Quit();
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 6);
}

TEST_F(PreferencesTest, AFileThatCouldNotBeReadIsNeverOverwritten) {
    SaveCoinsAndStop(5);
    {
        const Restriction unreadable(_data, fs::perms::none);
        RestartEngine();
    }
    EXPECT_THAT(Store().TakeNotice().value_or(""), HasSubstr("cannot be read"));
    SaveCoinsAndStop(0);
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Coins"), 5);
}

TEST_F(PreferencesTest, ASecondInstanceIsRefused) {
    EXPECT_THAT([&] { Preferences second(_data); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace halvane::engine
