/*
 * Checks how a device opens addresses, names the language and country, makes identifiers and shows
 * notifications. The tests with a harness set the locales on its platform and read back the
 * addresses that it was asked to open. The desktop tests use a device without a platform, which
 * starts programs found on the PATH; scripts put there write down what they were given.
 */
#include "engine/platform/device.h"

#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "support/engine_harness.h"
#include "support/scoped_variable.h"

namespace halvane::engine {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Device, OpensOnlyWebMailAndStoreAddresses) {
    test::EngineHarness harness;
    const Device& device = Device::Instance();
    // Besides other schemes, options and paths, near misses are refused: an address without a
    // host, a leading space, a line break, and a scheme that merely begins with "https".
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh",
                            " https://example.org", "https://example.org/\nx", "httpsx://example.org"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // The scheme is put in lower case and the space becomes %20, but the capital in the mail
    // address stays.
    EXPECT_TRUE(device.OpenUrl("HTTPS://example.org/A b"));
    EXPECT_TRUE(device.OpenUrl("mailto:Help@example.org"));
    EXPECT_TRUE(device.OpenStorePage("org.example.game"));
    EXPECT_THAT(harness.Platform().OpenedUrls,
                ElementsAre("https://example.org/A%20b", "mailto:Help@example.org",
                            "https://play.google.com/store/apps/details?id=org.example.game"));
}

TEST(Device, NamesTheLanguageAndTheCountry) {
    test::EngineHarness harness;
    // The country is put in capitals, so "at" gives "AT", and the digits "419" are no country and
    // give a blank. A list with one blank locale and an empty list both count as English.
    const std::tuple<std::vector<Locale>, const char*, const char*> cases[] = {
        {{{"de", "at"}}, "German", "AT"},
        {{{"zh", "TW"}}, "ChineseTraditional", "TW"},
        {{{"zh", ""}}, "Chinese", ""},
        {{{"nb", "NO"}}, "Norwegian", "NO"},
        {{{"es", "419"}}, "Spanish", ""},
        {{{"xx", "US"}}, "Unknown", "US"},
        {{{}}, "English", ""},
        {{}, "English", ""},
    };
    for (const auto& [locales, language, country] : cases) {
        harness.Platform().UserLocales = locales;
        harness.Platform().Place = locales.empty() ? Locale{} : locales.front();
        EXPECT_EQ(Device::Instance().SystemLanguage(), language);
        EXPECT_EQ(Device::Instance().Country(), country);
    }

    // The country is the place's, and none of the languages'.
    harness.Platform().UserLocales = {{"fr", "FR"}, {"en", "US"}};
    harness.Platform().Place = {"de", ""};
    EXPECT_EQ(Device::Instance().SystemLanguage(), "French");
    EXPECT_EQ(Device::Instance().Country(), "");
}

TEST(Device, IdentifiersAreRandomAndLast) {
    std::string first;
    {
        test::EngineHarness harness;
        first = Device::Instance().UniqueIdentifier();
        EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
        EXPECT_NE(Device::Instance().AdvertisingIdentifier(), first);
        harness.Step();
        harness.RestartEngine();
        // The identifier has to be stored, since one made afresh at each start would differ here.
        EXPECT_EQ(Device::Instance().UniqueIdentifier(), first);
    }
    const test::EngineHarness anotherInstallation;
    EXPECT_NE(Device::Instance().UniqueIdentifier(), first);
}

// The PATH holds only programs that write down their arguments.
class DesktopPlatform : public testing::Test {
protected:
    void Install(const std::string& program) const {
        // printf repeats its format for each argument, which gives one argument a line and then
        // "done". $0 is the path of the script, so the file lands beside it.
        const auto script = _folder.Write(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" done > \"$0.arguments\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    std::vector<std::string> AwaitArguments(const std::string& program) const {
        // The program runs on its own and its file exists before it is full, so only the closing
        // "done" shows that all arguments are there. After 2000 waits of 5 ms, about ten seconds,
        // the result is empty.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            std::vector<std::string> lines;
            std::ifstream file(_folder.Path() / (program + ".arguments"));
            for (std::string line; std::getline(file, line);) lines.push_back(line);
            if (!lines.empty() && lines.back() == "done") return {lines.begin(), lines.end() - 1};
            std::this_thread::sleep_for(5ms);
        }
        return {};
    }

    test::TemporaryFolder _folder;
    test::ScopedVariable _path{"PATH", _folder.Path().string()};
    test::LogCapture _log;
    Device _device{nullptr};
};

TEST_F(DesktopPlatform, HandsAnAddressOverUntouchedAndReportsAMissingOpener) {
    // A shell would run the parts in $( ) and backquotes and split the line at ; and &. Arriving
    // as one equal argument shows that none took part.
    const std::string url = "https://example.org/?a=$(id);b='`id`'&c";
    EXPECT_FALSE(_device.OpenUrl(url));
    EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr("xdg-open")));

    Install("xdg-open");
    EXPECT_TRUE(_device.OpenUrl(url));
    EXPECT_THAT(AwaitArguments("xdg-open"), ElementsAre(url));
}

TEST_F(DesktopPlatform, NotificationsNeedASessionAndAreQuoted) {
    Install("gdbus");
    const test::ScopedVariable noSession("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    EXPECT_FALSE(_device.ShowNotification("Title", "Body"));

    const test::ScopedVariable session("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    // Both texts arrive in single quotes, so the leading dashes cannot pass for an option. The
    // apostrophe gets a backslash, the backslash is doubled, and the less-than sign becomes an
    // entity.
    EXPECT_TRUE(_device.ShowNotification("--it's", "a\\ <b>"));
    EXPECT_THAT(AwaitArguments("gdbus"), testing::AllOf(Contains(R"('--it\'s')"), Contains(R"('a\\ &lt;b>')")));
}

}  // namespace
}  // namespace halvane::engine
