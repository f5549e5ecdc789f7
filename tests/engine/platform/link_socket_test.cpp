#include "engine/platform/link_socket.h"

#include <future>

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
    std::pair<std::vector<std::vector<std::string>>, bool> HandOver(LinkListener& listener,
                                                                    std::vector<std::string> links) {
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
        _socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        for (std::string_view rest = bytes; !rest.empty();) {
            const ssize_t sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            rest.remove_prefix(std::size_t(sent));
        }
        shutdown(connection, SHUT_WR);
        char answer = 0;
        while (recv(connection, &answer, 1, 0) > 0) {
        }
        close(connection);
    }

    static unsigned ModeOf(const fs::path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return status.st_mode & 0777;
    }

    test::TemporaryFolder _folder;
    test::ScopedVariable _runtime{"XDG_RUNTIME_DIR", _folder.Path().string()};
    test::LogCapture _log;
    fs::path _socket = LinkSocketPath("game", _folder.Path() / "data");
};

TEST_F(LinkSocket, EachDataFolderHasItsOwnPlaceInTheUsersFolder) {
    EXPECT_EQ(_socket.parent_path(), _folder.Path() / "game");
    EXPECT_NE(LinkSocketPath("game", _folder.Path() / "other"), _socket);
    fs::create_directories(_folder.Path() / "data");
    fs::create_directory_symlink(_folder.Path() / "data", _folder.Path() / "alias");
    EXPECT_EQ(LinkSocketPath("game", _folder.Path() / "alias"), _socket);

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

    const std::vector<std::vector<std::string>> cases = {{}, {"belvex://open?level=3"}, {"a b", "", "ü\t%"}};
    for (const auto& links : cases)
        EXPECT_EQ(HandOver(listener, links), std::pair(std::vector<std::vector<std::string>>{links}, true));
}

TEST_F(LinkSocket, AStartHandsOverABoundedNumberOfLinksAndRefusesTooManyBytesAtOnce) {
    LinkListener listener(_socket);
    std::vector<std::string> links(200'000);
    links.back() = "belvex://open?level=3";
    const auto [heard, taken] = HandOver(listener, links);
    EXPECT_TRUE(taken);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].size(), kMostLinksOfAStart);
    EXPECT_EQ(heard[0].back(), links.back()) << "the last link is the one that acts";
    EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr("Dropping 199984 of the 200000 links of another start")));

    // Nothing reaches the listener, which would otherwise hang up half way and complain.
    _log.Clear();
    const std::vector<std::string> tooLong = {std::string(kMostHandOverBytes / 2, 'x'),
                                              std::string(kMostHandOverBytes / 2, 'y')};
    EXPECT_EQ(HandOverSize(tooLong), kMostHandOverBytes + 2);
    EXPECT_EQ(HandOver(listener, tooLong), std::pair(std::vector<std::vector<std::string>>{}, false));
    EXPECT_THAT(_log.Lines(), ElementsAre());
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
        close(abandoned);
    }
    ASSERT_TRUE(fs::is_socket(_socket));
    EXPECT_FALSE(HandOverLinks(_socket, {"x"}));

    {
        LinkListener listener(_socket);
        EXPECT_EQ(HandOver(listener, {"x"}).second, true);
    }
    EXPECT_FALSE(fs::exists(_socket));
    EXPECT_FALSE(HandOverLinks(_socket, {"x"}));
}

TEST_F(LinkSocket, AFolderThatIsNotTheUsersOwnIsNotUsed) {
    const fs::path elsewhere = _folder.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, _socket.parent_path());
    const LinkListener listener(_socket);
    EXPECT_FALSE(listener.IsListening());
    EXPECT_THAT(_log.Lines(), ElementsAre(HasSubstr("is not a folder of this user's own")));
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(LinkSocket, AFolderOpenToOthersIsClosed) {
    fs::create_directory(_socket.parent_path());
    fs::permissions(_socket.parent_path(), fs::perms(0777));
    const LinkListener listener(_socket);
    EXPECT_TRUE(listener.IsListening());
    EXPECT_EQ(ModeOf(_socket.parent_path()), 0700u);
}

TEST_F(LinkSocket, WhatIsCutShortOrTooLongIsIgnoredWithAWarning) {
    LinkListener listener(_socket);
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
    EXPECT_EQ(HandOver(listener, {"still here"}).second, true);
}

}  // namespace
}  // namespace halvane::engine
