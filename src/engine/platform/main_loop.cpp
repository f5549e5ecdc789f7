#include "engine/platform/main_loop.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/canvas/message_box.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame_limiter.h"
#include "engine/platform/link_socket.h"
#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"

namespace halvane::engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kIconSize = 128;
// A signal may go to another thread, so a sleeping program has to look for it now and then.
constexpr int kLongestSleepMilliseconds = 250;
// How long a start waits for the program that holds its data folder to listen for links, or to let the folder go.
constexpr auto kLongestWaitForOtherStart = std::chrono::seconds(5);
constexpr auto kOtherStartRetry = std::chrono::milliseconds(100);

std::atomic<bool> quitSignalled = false;

void CatchQuitSignals() {
    quitSignalled = false;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { quitSignalled = true; });
    std::signal(SIGPIPE, SIG_IGN);
}

// A software rasteriser takes megabytes for each frame and frees them after it. Handing them back to the system, only
// to fault them in again, took two fifths of a frame's time on a full level.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// Said at once, when this start can neither hand its links over nor open them itself.
std::runtime_error LinksTooLong(const std::vector<std::string>& links) {
    constexpr const char* kWords =
        "The game is already running, and these links are too long to hand over to it: they come to {} bytes, and it "
        "takes {} at most";
    return std::runtime_error(fmt::format(kWords, HandOverSize(links), kMostHandOverBytes));
}

// Said when the program that runs already did not answer in time, as when stopped or stalled, or before a signal ended
// the wait: it never takes these links.
std::runtime_error NoAnswer(const ProgramSettings& settings, HandOver why) {
    const std::size_t count = LinkCount(settings.Links);
    const char* links = count == 0   ? ""
                        : count == 1 ? ", so its link was not handed over to it"
                                     : ", so its links were not handed over to it";
    const std::string when =
        why == HandOver::Stopped
            ? std::string("before a signal ended this wait")
            : fmt::format("within {:g} s", std::chrono::duration<double>(settings.HandOverPatience).count());
    return std::runtime_error(
        fmt::format("The game is already running but did not answer {}{}; it may be stopped or busy", when, links));
}

// True when the program that runs already has taken the links; false when none listens, or it went without them.
bool HandedOver(const std::filesystem::path& socket, const ProgramSettings& settings) {
    const HandOver handOver =
        HandOverLinks(socket, settings.Links, settings.HandOverPatience, [] { return quitSignalled.load(); });
    switch (handOver) {
        case HandOver::Taken: return true;
        case HandOver::NotTaken: return false;
        case HandOver::NoAnswer:
        case HandOver::Stopped: break;
    }
    // Trying again would only make it wait as long once more.
    throw NoAnswer(settings, handOver);
}

// Whether a running program holds the data folder, without waiting for it to listen or to go.
bool IsHeldByAnotherStart(const std::filesystem::path& dataFolder) {
    try {
        const FolderLock probe(dataFolder);
        return false;
    } catch (const FolderInUseError&) {
        return true;
    }
}

// Links of a later start arrive as any link does, and the window comes to the front for them.
void TakeLinksOfOtherStarts(LinkListener& listener, Engine& engine, Window& window) {
    listener.Poll([&](std::vector<std::string> links) {
        const std::size_t count = LinkCount(links);
        const std::size_t others = links.size() - count;
        LogInfo("Another start handed over {} link{}{}", count, count == 1 ? "" : "s",
                others == 0 ? "" : fmt::format(", and {} other word{}", others, others == 1 ? "" : "s"));
        window.Raise();
        for (std::string& link : links) engine.ReceiveLink(std::move(link));
    });
}

void RunFrames(Engine& engine, Window& window, LinkListener& listener) {
    FrameLimiter limiter;
    auto lastFrame = SteadyClock::now();
    while (!quitSignalled && PumpWindowEvents(window, engine)) {
        TakeLinksOfOtherStarts(listener, engine, window);
        if (engine.IsPaused()) {
            WaitForWindowEvent(kLongestSleepMilliseconds);
            lastFrame = SteadyClock::now();
            continue;
        }

        if (const auto notice = Preferences::Instance().TakeNotice()) {
            ShowMessageBox("Saved progress", *notice,
                           [notice = *notice] { Preferences::Instance().NoticeSeen(notice); });
        }
        const auto now = SteadyClock::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        Renderer::Instance().Draw();
        window.Present();

        const int target = Device::Instance().TargetFrameRate();
        std::this_thread::sleep_until(
            limiter.NextFrame(SteadyClock::now(), target > 0 ? target : window.RefreshRate()));
    }
}

// The engine, which holds the data folder; or null when the program that held it has taken the links.
std::unique_ptr<Engine> OpenEngine(const ProgramSettings& settings, const std::filesystem::path& socket) {
    const auto giveUp = SteadyClock::now() + kLongestWaitForOtherStart;
    for (;;) {
        try {
            auto engine = std::make_unique<Engine>(EngineSettings{
                .AssetFolders = {settings.AssetFolder.empty() ? FindAssetFolder(settings.Name) : settings.AssetFolder},
                .DataFolder = UserDataFolder(settings.Name),
                .StateFolder = UserStateFolder(settings.Name),
            });
            // Only now is it sure that this start opens its links itself.
            std::vector<std::string> links = settings.Links;
            DropLinksPastTheBound(links, "the command line");
            for (std::string& link : links) engine->ReceiveLink(std::move(link));
            return engine;
        } catch (const FolderInUseError&) {
            if (HandOverSize(settings.Links) > kMostHandOverBytes) throw LinksTooLong(settings.Links);
            // The other program may be starting, and not listen yet, or quitting.
            if (SteadyClock::now() >= giveUp || quitSignalled) throw;
        }
        std::this_thread::sleep_for(kOtherStartRetry);
        if (HandedOver(socket, settings)) return nullptr;
    }
}

void Run(const ProgramSettings& settings, const std::function<std::unique_ptr<Application>()>& makeApplication,
         const std::filesystem::path& socket) {
    const std::unique_ptr<Engine> engine = OpenEngine(settings, socket);
    if (!engine) return;
    LinkListener listener(socket);
    Mixer::Instance().OpenDevice();
    Window& window = Renderer::Instance().OpenWindow({.Title = settings.Title});
    if (const auto icon = ImageFile::Find(Resources::Instance(), "AppIcon")) window.SetIcon(*icon->Decode(kIconSize));

    engine->Start(makeApplication());
    RunFrames(*engine, window, listener);
    engine->Quit();
}

}  // namespace

int RunProgram(const ProgramSettings& settings, const std::function<std::unique_ptr<Application>()>& makeApplication) {
    CatchQuitSignals();
    KeepFreedMemory();
    std::optional<LogSink> log;
    try {
        // The program that runs already keeps the log, and this start has nothing to add to it.
        const auto socket = LinkSocketPath(settings.Name, UserDataFolder(settings.Name));
        if (HandedOver(socket, settings)) return EXIT_SUCCESS;
        if (HandOverSize(settings.Links) > kMostHandOverBytes && IsHeldByAnotherStart(UserDataFolder(settings.Name))) {
            throw LinksTooLong(settings.Links);
        }
        log.emplace(OpenProgramLog(UserStateFolder(settings.Name) / (settings.Name + ".log"), settings.Verbose));
        Run(settings, makeApplication, socket);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        if (log) {
            WriteLog(LogLevel::Fatal, error.what());
        } else {
            std::fprintf(stderr, "%s\n", error.what());
        }
        return EXIT_FAILURE;
    }
}

}  // namespace halvane::engine
