/*
 * Runs whole programs through RunProgram in this process, with a small application that notes its
 * calls in strings and counters of the fixture. Environment variables point data, state and
 * sockets at a temporary folder and replace screen and sound. Where a game is meant to be running
 * already, the test itself holds the lock on the data folder and may listen on the socket. The
 * last two tests check frame timing and window layout by themselves.
 */
#include "engine/platform/main_loop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/platform/frame_limiter.h"
#include "engine/platform/link_socket.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "support/scoped_variable.h"
#include "support/temporary_folder.h"

namespace halvane::engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Asks to be ended in its second frame, and counts the links that it receives and keeps the last.
class ShortRun final : public Application {
public:
    // The results are references into the fixture, because the application belongs to RunProgram
    // and the test looks at them after it has returned.
    ShortRun(std::string& calls, int& links, std::string& lastLink)
        : _calls(calls), _links(links), _lastLink(lastLink) {}

    void OnStart() override {
        Engine::Instance().SetLinkHandler([this](const std::string& link) {
            ++_links;
            _lastLink = link;
        });
    }
    void OnFrame() override {
        _calls += Scene::Instance().Find("MessageBox") ? "notice " : "frame ";
        // The signal only asks for the end: the frame is finished first, then pause and quit
        // follow. With the default handling it would kill the test program.
        if (++_frames == 2) std::raise(SIGTERM);
    }
    void OnPause(bool) override { _calls += "pause "; }
    void OnQuit() override {
        _calls += "quit";
        Preferences::Instance().SetInt("Saved", 1);
    }

private:
    std::string& _calls;
    int& _links;
    std::string& _lastLink;
    int _frames = 0;
};

class MainLoop : public testing::Test {
protected:
    ~MainLoop() override {
        // Puts back the default handling, so that a signal sent after a test ends the test program
        // as usual.
        for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
    }

    int RunGame(std::vector<std::string> links = {}, std::chrono::milliseconds patience = 10s) {
        // Covers the whole run, so _errors holds everything that it wrote to stderr. Tests compare
        // its line breaks to see that a failure takes just one line.
        testing::internal::CaptureStderr();
        const int code =
            RunProgram({.Title = "Game", .Name = "game", .Links = std::move(links), .HandOverPatience = patience},
                       [this] { return std::make_unique<ShortRun>(_calls, _links, _lastLink); });
        _errors = testing::internal::GetCapturedStderr();
        return code;
    }

    test::TemporaryFolder _folder;
    // Data and state share one folder, which is why the tests find both preferences.db and
    // game.log under "game".
    test::ScopedVariable _data{"XDG_DATA_HOME", _folder.Path().string()};
    test::ScopedVariable _state{"XDG_STATE_HOME", _folder.Path().string()};
    test::ScopedVariable _runtime{"XDG_RUNTIME_DIR", _folder.Path().string()};
    test::ScopedVariable _video{"SDL_VIDEODRIVER", "offscreen"};
    test::ScopedVariable _speakers{"ALSOFT_DRIVERS", "null"};
    std::string _calls;
    int _links = 0;
    std::string _lastLink;
    std::string _errors;
};

TEST_F(MainLoop, ASignalPausesQuitsAndSaves) {
    EXPECT_EQ(RunGame(), 0) << _errors;
    EXPECT_EQ(_calls, "frame frame pause quit");
    // Opened afresh after the run, so the value comes from disk. It was set in OnQuit, so saving
    // has to come after that call.
    EXPECT_EQ(Preferences(_folder.Path() / "game").GetInt("Saved"), 1);
}

TEST_F(MainLoop, AStartOpensABoundedNumberOfItsLinks) {
    // The bound is 16, so 21 links are given and the first five are dropped.
    std::vector<std::string> links(kMostLinksOfAStart + 5, "game://open");
    links.back() = "game://open?last";
    EXPECT_EQ(RunGame(links), 0) << _errors;
    EXPECT_EQ(_links, int(kMostLinksOfAStart));
    EXPECT_EQ(_lastLink, links.back()) << "the last link is the one that acts";
    EXPECT_THAT(_errors, HasSubstr("Dropping 5 of the 21 links of the command line"));
}

// Until the player taps it away, even at the next start.
TEST_F(MainLoop, DamagedSavesAreShownToThePlayerWithoutStoppingTheGame) {
    _folder.Write("game/preferences.db", std::string(4096, 'x'));
    for (int start = 0; start < 2; ++start) {
        _calls.clear();
        EXPECT_EQ(RunGame(), 0) << _errors;
        EXPECT_EQ(_calls, "notice notice pause quit");
    }
}

TEST_F(MainLoop, AStartThatFindsTheDataHeldHandsItsLinksToTheHolderOnceItListens) {
    const std::filesystem::path data = _folder.Path() / "game";
    // The lock keeps out RunGame as well, although both are in the same process.
    const FolderLock held(data);
    std::vector<std::string> heard;
    std::thread holder([&] {
        // Begins to listen only after the start has opened its log, so the start finds the folder held.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!std::filesystem::exists(data / "game.log") && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
        }
        LinkListener listener(LinkSocketPath("game", data));
        while (heard.empty() && std::chrono::steady_clock::now() < giveUp) {
            listener.Poll([&](std::vector<std::string> links) { heard = std::move(links); });
            std::this_thread::sleep_for(1ms);
        }
    });
    EXPECT_EQ(RunGame({"game://open?level=2"}), 0) << _errors;
    // The thread writes to heard, so it has to be finished before the list is read.
    holder.join();
    EXPECT_EQ(_calls, "");
    EXPECT_THAT(heard, testing::ElementsAre("game://open?level=2"));
}

// A game that is stopped, as under a debugger, or stalled does not answer. The start says so in one line, soon, or at
// once when it is told to quit, and its links never reach the game when it goes on.
TEST_F(MainLoop, AStartThatTheRunningGameDoesNotAnswerSaysSoAndHandsNothingOver) {
    const std::filesystem::path data = _folder.Path() / "game";
    const FolderLock held(data);
    // Listens but is not polled yet: a start can connect and then gets no answer, just as with a
    // stopped game.
    LinkListener listener(LinkSocketPath("game", data));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NE(RunGame({"game://open?level=7"}, 200ms), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_THAT(_errors, HasSubstr("did not answer within 0.2 s, so its link was not handed over"));
    EXPECT_EQ(std::ranges::count(_errors, '\n'), 1) << _errors;
    EXPECT_FALSE(std::filesystem::exists(data / "game.log"));

    // A signal to quit ends the wait at once, however long it was to be, on whichever thread the signal is taken.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        std::thread signaller([number] {
            // Gives the start time to begin waiting. kill addresses the whole process, so any
            // thread may receive the signal, whereas raise would pick the calling one.
            std::this_thread::sleep_for(200ms);
            kill(getpid(), number);
        });
        const auto waited = std::chrono::steady_clock::now();
        EXPECT_NE(RunGame({"game://open?level=8"}, 3s), 0);
        // Well above the 200 ms before the signal and well below the 3 s of patience, so only a
        // wait cut short passes.
        EXPECT_LT(std::chrono::steady_clock::now() - waited, 1s);
        signaller.join();
        EXPECT_THAT(_errors, HasSubstr("before a signal ended this wait, so its link was not handed over"));
        EXPECT_EQ(std::ranges::count(_errors, '\n'), 1) << _errors;
    }

    int heard = 0;
    // Four starts have given up by now, one by time and three by signal. Their connections may
    // still be queued, and polling must bring out none of their links.
    for (int polls = 0; polls < 20; ++polls, std::this_thread::sleep_for(1ms)) {
        listener.Poll([&](std::vector<std::string>) { ++heard; });
    }
    EXPECT_EQ(heard, 0);

    // Words that are not links are handed over to be logged, but the message speaks of links only.
    EXPECT_NE(RunGame({"word", "game://open?level=7", "another"}, 50ms), 0);
    EXPECT_THAT(_errors, HasSubstr("within 0.05 s, so its link was not handed over"));
    EXPECT_NE(RunGame({"word"}, 50ms), 0);
    EXPECT_THAT(_errors, HasSubstr("did not answer within 0.05 s; it may be stopped or busy"));
}

TEST_F(MainLoop, LinksTooLongForTheRunningGameAreRefusedAtOnceInPlainWords) {
    const std::filesystem::path data = _folder.Path() / "game";
    const FolderLock held(data);
    LinkListener listener(LinkSocketPath("game", data));
    // Unlike in the test before, the game does answer here, so the failure can only come from the
    // length. heard is a plain bool and is read only after the join.
    std::atomic<bool> done = false;
    bool heard = false;
    std::thread holder([&] {
        while (!done) {
            listener.Poll([&](std::vector<std::string>) { heard = true; });
            std::this_thread::sleep_for(1ms);
        }
    });
    EXPECT_NE(RunGame({"game://open?level=2&padding=" + std::string(300'000, 'x')}), 0);
    done = true;
    holder.join();
    EXPECT_FALSE(heard);
    EXPECT_EQ(_calls, "");
    EXPECT_THAT(_errors, HasSubstr("these links are too long to hand over"));
    EXPECT_EQ(std::ranges::count(_errors, '\n'), 1) << _errors;
    EXPECT_FALSE(std::filesystem::exists(data / "game.log"));
}

TEST_F(MainLoop, NoDisplayOrNoOpenGlIsOneLineAndAFailure) {
    const test::ScopedVariable x11("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
    // With no driver named, SDL looks for a display and finds none. The "dummy" driver does start
    // but offers no OpenGL, so the run fails one step later.
    const std::pair<std::optional<std::string>, const char*> cases[] = {{std::nullopt, "no display"},
                                                                        {"dummy", "OpenGL ES 3"}};
    for (const auto& [driver, complaint] : cases) {
        const test::ScopedVariable video("SDL_VIDEODRIVER", driver);
        EXPECT_NE(RunGame(), 0);
        EXPECT_EQ(_calls, "");
        EXPECT_THAT(_errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(_errors, '\n'), 1) << _errors;
    }
}

TEST(FrameLimiter, KeepsItsBeatAndDoesNotRaceAfterAStall) {
    FrameLimiter limiter;
    const auto start = FrameLimiter::TimePoint(1h);
    auto now = start;
    const auto runFrames = [&](int count) {
        // Each frame works for 3 ms and wakes 1 ms late. At 50 frames a second, 100 frames take
        // 2000 ms; if the lateness added up it would be 2100, outside the 40 allowed.
        for (int frame = 0; frame < count; ++frame) now = std::max(now + 3ms, limiter.NextFrame(now + 3ms, 50) + 1ms);
    };
    runFrames(100);
    EXPECT_NEAR((now - start) / 1ms, 2000, 40);

    // Five seconds are 250 missed frames. A limiter that tried to catch up would run the next 100
    // without waiting, in a fraction of the 2000 ms expected.
    const auto resumed = now += 5s;
    runFrames(100);
    EXPECT_NEAR((now - resumed) / 1ms, 2000, 40);
}

TEST(Window, FitsTheDesktopAndLetterboxes) {
    EXPECT_EQ(Window::FitToDesktop({1920, 1080}), glm::ivec2(540, 960));
    EXPECT_EQ(Window::FitToDesktop({1366, 768}), glm::ivec2(405, 720));
    EXPECT_EQ(Window::FitToDesktop({3840, 2160}), glm::ivec2(972, 1728));

    const Window window({.Size = glm::ivec2(800, 480), .Offscreen = true});
    // At a height of 480 the 9:16 picture is 270 wide, which leaves (800 - 270) / 2 = 265 on each
    // side.
    EXPECT_EQ(window.Layout().Origin, glm::ivec2(265, 0));
    // One pixel is two logical units, measured at its middle, and y runs upwards. The first pixel
    // gives 0.5 * 2 = 1 across and 960 - 1 = 959 up; column 534 gives 269.5 * 2 = 539.
    EXPECT_EQ(window.ToLogical({265, 0}), Vector2(1, 959));
    EXPECT_EQ(window.ToLogical({534, 479}), Vector2(539, 1));
}

}  // namespace
}  // namespace halvane::engine
