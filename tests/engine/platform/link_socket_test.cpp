/*
 * Tests the socket through which a second start of a program passes its links to the one already
 * running. The listener does its work only when polled, so the sending side runs on another thread
 * while the test polls, or deliberately does not. The fixture keeps the socket in a temporary
 * runtime folder and captures the log, because dropped or broken messages show up there as
 * warnings.
 */
#include "engine/platform/link_socket.h"

#include <future>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/log_capture.h"
#include "support/scoped_variable.h"
#include "support/temporary_folder.h"

namespace halvane::engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class LinkSocket : public testing::Test {
protected:
    // What the listener hears of one start that hands over `links`, and whether that start was let go.
    std::pair<std::vector<std::vector<std::string>>, HandOver> HandOverTo(LinkListener& listener,
                                                                          std::vector<std::string> links) {
        // HandOverLinks blocks until it is answered, and the answer comes from Poll. Called on
        // this thread it would wait out its five seconds.
        auto handedOver = std::async(std::launch::async, [&] { return HandOverLinks(_socket, links, 5s); });
        std::vector<std::vector<std::string>> heard;
        while (handedOver.wait_for(1ms) != std::future_status::ready) {
            listener.Poll([&](std::vector<std::string> received) { heard.push_back(std::move(received)); });
        }
        return {heard, handedOver.get()};
    }

    // Sends the bytes as a start would, but without waiting for an answer; the listener may hang up half way.
    void Send(const std::string& bytes) const {
        const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // One byte less than the array is copied at most, so the zeroed array still ends in a
        // zero.
        _socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        for (std::string_view rest = bytes; !rest.empty();) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a listener
            // that hung up into an error result; otherwise SIGPIPE would end the whole test
            // program.
            const ssize_t sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            rest.remove_prefix(std::size_t(sent));
        }
        // Ends the sending direction only, so the listener sees the end of the message while this
        // side can still wait for it to hang up.
        shutdown(connection, SHUT_WR);
        char answer = 0;
        while (recv(connection, &answer, 1, 0) > 0) {
        }
        close(connection);
    }

    static unsigned ModeOf(const fs::path& path) {
        struct stat status {};
        // lstat looks at the path itself and not at what a link points to. Should it fail, the
        // zeroed status gives mode 0.
        lstat(path.c_str(), &status);
        return status.st_mode & 0777;
    }

    test::TemporaryFolder _folder;
    test::ScopedVariable _runtime{"XDG_RUNTIME_DIR", _folder.Path().string()};
    test::LogCapture _log;
    // Has to come after _runtime, because the path is worked out from XDG_RUNTIME_DIR as it is at
    // that moment.
    fs::path _socket = LinkSocketPath("game", _folder.Path() / "data");
};

TEST_F(LinkSocket, EachDataFolderHasItsOwnPlaceInTheUsersFolder) {
    EXPECT_EQ(_socket.parent_path(), _folder.Path() / "game");
    EXPECT_NE(LinkSocketPath("game", _folder.Path() / "other"), _socket);
    fs::create_directories(_folder.Path() / "data");
    fs::create_directory_symlink(_folder.Path() / "data", _folder.Path() / "alias");
    // The fixture worked out _socket before the data folder existed. The same folder reached
    // through a symbolic link must still give the same path, or two starts of one game would miss
    // each other.
    EXPECT_EQ(LinkSocketPath("game", _folder.Path() / "alias"), _socket);

    // Without a runtime folder the place is TMPDIR, or /tmp if that is unset too. Users share such
    // a folder, so the name carries the user's number.
    for (const std::optional<std::string>& temporary : {std::optional<std::string>("/var/tmp"), {}}) {
        const test::ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt), tmp("TMPDIR", temporary);
        EXPECT_EQ(LinkSocketPath("game", "/home/a/data").parent_path(),
                  fs::path(temporary.value_or("/tmp")) / ("game-" + std::to_string(geteuid())));
    }
}

TEST_F(LinkSocket, AStartHandsOverItsLinksAsTheyWere) {
    LinkListener listener(_socket);
    ASSERT_TRUE(listener.IsListening());
    EXPECT_EQ(ModeOf(_socket.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(_socket), 0600u);

    // A start without links is still heard, as one empty list, and an empty word between others
    // must not vanish.
    const std::vector<std::vector<std::string>> cases = {{}, {"belvex://open?level=3"}, {"a b", "", "ü\t%"}};
    for (const auto& links : cases)
        EXPECT_EQ(HandOverTo(listener, links),
                  std::pair(std::vector<std::vector<std::string>>{links}, HandOver::Taken));
}

TEST_F(LinkSocket, AStartHandsOverABoundedNumberOfLinksAndRefusesTooManyBytesAtOnce) {
    LinkListener listener(_socket);
    // 80000 links less the 79984 dropped leaves 16, the bound. The ones kept are the last, so the
    // link put at the end survives.
    std::vector<std::string> links(80'000, "a:");
    links.back() = "belvex://open?level=3";
    const auto [heard, taken] = HandOverTo(listener, links);
    EXPECT_EQ(taken, HandOver::Taken);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].size(), kMostLinksOfAStart);
    EXPECT_EQ(heard[0].back(), links.back()) << "the last link is the one that acts";
    EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr("Dropping 79984 of the 80000 links of another start")));

    // Nothing reaches the listener, which would otherwise hang up half way and complain.
    _log.Clear();
    // The two halves alone just fill the limit. Each word costs one byte more, which makes the
    // total two bytes too long.
    const std::vector<std::string> tooLong = {std::string(kMostHandOverBytes / 2, 'x'),
                                              std::string(kMostHandOverBytes / 2, 'y')};
    EXPECT_EQ(HandOverSize(tooLong), kMostHandOverBytes + 2);
    EXPECT_EQ(HandOverTo(listener, tooLong), std::pair(std::vector<std::vector<std::string>>{}, HandOver::NotTaken));
    EXPECT_THAT(_log.Lines(), ElementsAre());
}

// A stopped or stalled program does not answer. The start gives up on it and tells its player so, and then the links
// must never arrive, however soon after that the program goes on; nor may an answer that came just in time be lost.
TEST_F(LinkSocket, LinksThatTheProgramDidNotTakeInTimeNeverArrive) {
    LinkListener listener(_socket);
    // The start waits 100 ms. With no delay the polls come in time; after 150 ms it has already
    // given up before the first poll.
    for (const auto wait : {0ms, 150ms}) {
        _log.Clear();
        auto handedOver = std::async(std::launch::async, [&] { return HandOverLinks(_socket, {"game://a"}, 100ms); });
        std::this_thread::sleep_for(wait);
        std::vector<std::vector<std::string>> heard;
        const auto poll = [&] {
            listener.Poll([&](std::vector<std::string> received) { heard.push_back(std::move(received)); });
        };
        if (wait == 0ms) {
            // Taken in time: the start is told so, and the listener heard the links once.
            while (handedOver.wait_for(1ms) != std::future_status::ready) poll();
            EXPECT_EQ(handedOver.get(), HandOver::Taken);
            EXPECT_THAT(heard, ElementsAre(ElementsAre("game://a")));
        } else {
            EXPECT_EQ(handedOver.get(), HandOver::NoAnswer);
            // The abandoned connection is still queued at the listener, so these polls do find it.
            // They must drop its link and say so once, not at every poll.
            for (int polls = 0; polls < 20; ++polls, std::this_thread::sleep_for(1ms)) poll();
            EXPECT_THAT(heard, ElementsAre());
            EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr("stopped waiting")));
        }
    }
}

// Words that are no links are only logged, so they neither use up the bound nor push a link out of it; past a bound of
// their own they too are dropped, with one line.
TEST_F(LinkSocket, OnlyLinksCountTowardsTheBoundOnLinks) {
    const auto words = [](std::string_view prefix, int from, int to) {
        std::vector<std::string> made;
        for (int word = from; word <= to; ++word) made.push_back(fmt::format("{}{}", prefix, word));
        return made;
    };
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // None of these is a link: empty, without a colon, a scheme that begins with a digit or holds
    // a space, and a control character after the colon.
    const std::vector<std::string> noLinks = {"", "word", "1game:x", "ga me:x", "game:\x01"};
    // Links and other words each have a bound of 16, and the earliest go first. One link with 16
    // words therefore loses nothing, 17 links lose the first, and of 20 words the first four go. "
    // game:x " counts as a link despite its spaces, and what is kept stays in order.
    const struct {
        std::vector<std::string> Words, Kept;
        const char* Warning;
    } cases[] = {
        {join({"game://open?level=7"}, words("notalink", 1, 16)),
         join({"game://open?level=7"}, words("notalink", 1, 16)), nullptr},
        {join(join({" game:x "}, noLinks), words("game:", 1, 16)), join(noLinks, words("game:", 1, 16)),
         "Dropping 1 of the 17 links of the test"},
        {join({"game:x"}, words("word", 1, 20)), join({"game:x"}, words("word", 5, 20)),
         "Dropping 4 of the 20 words of the test that are no links"},
    };
    for (const auto& [given, kept, warning] : cases) {
        _log.Clear();
        std::vector<std::string> links = given;
        DropLinksPastTheBound(links, "the test");
        EXPECT_EQ(links, kept);
        if (warning) {
            EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr(warning)));
        } else {
            EXPECT_THAT(_log.Lines(), ElementsAre());
        }
    }
}

TEST_F(LinkSocket, ASocketLeftByAKilledProgramIsReplaced) {
    {
        // A listener that dies without removing its socket.
        const int abandoned = socket(AF_UNIX, SOCK_STREAM, 0);
        fs::create_directories(_socket.parent_path());
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        _socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(abandoned, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        listen(abandoned, 1);
        // Closing a bound socket leaves its file behind, as a killed program would. Connecting to
        // it is refused, so the start below learns at once that nobody took its links.
        close(abandoned);
    }
    ASSERT_TRUE(fs::is_socket(_socket));
    EXPECT_EQ(HandOverLinks(_socket, {"x"}), HandOver::NotTaken);

    {
        LinkListener listener(_socket);
        EXPECT_EQ(HandOverTo(listener, {"x"}).second, HandOver::Taken);
    }
    // The listener removes its socket file when it is destroyed. A missing file then gives the
    // same result as an abandoned one.
    EXPECT_FALSE(fs::exists(_socket));
    EXPECT_EQ(HandOverLinks(_socket, {"x"}), HandOver::NotTaken);
}

TEST_F(LinkSocket, AFolderThatIsNotTheUsersOwnIsNotUsed) {
    const fs::path elsewhere = _folder.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    // The target does belong to this user, but a symbolic link in the folder's place is refused
    // all the same, and nothing may be created behind it.
    fs::create_directory_symlink(elsewhere, _socket.parent_path());
    const LinkListener listener(_socket);
    EXPECT_FALSE(listener.IsListening());
    EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr("is not a folder of this user's own")));
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(LinkSocket, AFolderOpenToOthersIsClosed) {
    fs::create_directory(_socket.parent_path());
    // Set in a separate step because the umask would trim a mode given at creation. The listener
    // narrows the folder to 0700 and goes on, where it turned the symbolic link down.
    fs::permissions(_socket.parent_path(), fs::perms(0777));
    const LinkListener listener(_socket);
    EXPECT_TRUE(listener.IsListening());
    EXPECT_EQ(ModeOf(_socket.parent_path()), 0700u);
}

TEST_F(LinkSocket, WhatIsCutShortOrTooLongIsIgnoredWithAWarning) {
    LinkListener listener(_socket);
    // The first message lacks the zero byte that ends a word; the second has it but is too long.
    const std::pair<std::string, const char*> cases[] = {{"belvex://open", "cut short"},
                                                         {std::string(300'000, 'x') + '\0', "more than"}};
    for (const auto& [bytes, complaint] : cases) {
        _log.Clear();
        auto sent = std::async(std::launch::async, [&, &bytes = bytes] { Send(bytes); });
        bool heard = false;
        while (sent.wait_for(1ms) != std::future_status::ready) {
            listener.Poll([&](std::vector<std::string>) { heard = true; });
        }
        EXPECT_FALSE(heard);
        EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr(complaint)));
    }
    // A bad message costs only its own connection; the same listener still takes the next start.
    EXPECT_EQ(HandOverTo(listener, {"still here"}).second, HandOver::Taken);
}

}  // namespace
}  // namespace halvane::engine
