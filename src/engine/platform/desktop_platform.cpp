// The platform's calls on a Linux desktop.
#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/platform/launcher.h"
#include "engine/platform/platform.h"
#include "engine/platform/user_locales.h"

namespace halvane::engine {
namespace {

using namespace std::chrono_literals;

constexpr auto kNetworkCheckInterval = 2s;
constexpr float kRumbleStrength = 0.5f;

// Goes through the addresses of all interfaces and keeps the highest kind of connection, which
// relies on the order of the NetworkReachability values. A failed query counts as not reachable.
NetworkReachability ScanInterfaces() {
    ifaddrs* first = nullptr;
    auto best = NetworkReachability::NotReachable;
    if (getifaddrs(&first) != 0) return best;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr; AF_UNSPEC then makes the family
        // test skip it.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!connected || (family != AF_INET && family != AF_INET6)) continue;
        // Linux names mobile broadband interfaces with this prefix, as in wwan0.
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        best = std::max(best, isModem ? NetworkReachability::ReachableViaCarrierDataNetwork
                                      : NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // Frees the whole list at once, so nothing that points into it may be kept past here.
    freeifaddrs(first);
    return best;
}

// gdbus reads each argument as a literal, and the notification's body as markup.
std::string Quote(std::string_view text, bool isMarkup = false) {
    // As a literal, it's becomes 'it\'s'. In markup, a & b also becomes 'a &amp; b', so that the
    // text cannot start a tag or an entity.
    std::string quoted = "'";
    for (const char character : text) {
        if (character == '\'' || character == '\\') quoted += '\\';
        if (isMarkup && (character == '<' || character == '&')) {
            quoted += character == '<' ? "&lt;" : "&amp;";
        } else {
            quoted += character;
        }
    }
    return quoted + "'";
}

// Answers from SDL, the system's own calls and the environment, and leaves opening addresses and
// showing notifications to the programs xdg-open and gdbus.
class DesktopPlatform final : public Platform {
public:
    // The device is closed before the subsystem that it belongs to. Without InitVibration there is
    // nothing to undo.
    ~DesktopPlatform() override {
        if (_vibrator) SDL_HapticClose(_vibrator);
        if (_hapticsStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    // SDL's own list reads LANG before LANGUAGE, and neither LC_ALL nor LC_MESSAGES.
    std::vector<Locale> PreferredLocales() override { return UserLocales(SDL_getenv); }
    Locale PlaceLocale() override { return UserPlace(SDL_getenv); }

    SystemInfo Describe() override {
        utsname system{};
        uname(&system);
        return {"Desktop", fmt::format("{} {}", system.sysname, system.release), SDL_GetSystemRAM()};
    }

    Rect SafeArea() override { return {{0, 0}, kScreenSize}; }

    NetworkReachability Reachability() override {
        // The time of the next check starts at the clock's epoch, so the first call scans. Calls
        // within the next two seconds get the kept answer, which spares callers that ask every
        // frame a scan each time.
        if (const auto now = std::chrono::steady_clock::now(); now >= _nextNetworkCheck) {
            _nextNetworkCheck = now + kNetworkCheckInterval;
            _reachability = ScanInterfaces();
        }
        return _reachability;
    }

    // SDL's own opener reports success even where there is nothing to open the address with.
    bool OpenUrl(const std::string& url) override { return _launcher.Launch({"xdg-open", url}); }

    void InitVibration() override {
        // Once the subsystem runs, further calls do nothing; if it failed to start, the next call
        // tries again.
        if (_hapticsStarted) return;
        _hapticsStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (_hapticsStarted && SDL_NumHaptics() > 0) _vibrator = SDL_HapticOpen(0);
        // SDL plays a simple rumble only on a device that was prepared for it.
        if (_vibrator) SDL_HapticRumbleInit(_vibrator);
    }

    void Vibrate(std::chrono::milliseconds duration) override {
        // Without an opened device this does nothing. The narrowing to Uint32 needs a duration
        // that is neither negative nor huge; Device passes 1 to 10,000.
        if (_vibrator) SDL_HapticRumblePlay(_vibrator, kRumbleStrength, Uint32(duration.count()));
    }

    // The desktop has no permission to ask for: notifications work wherever there is a session bus.
    bool AreNotificationsEnabled() override { return SDL_getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr; }

    bool ShowNotification(const std::string& title, const std::string& body) override {
        // Without a bus address nothing is launched. The values after the method go by position:
        // program name, notification to replace (0 for none), icon, title, body, actions, hints,
        // and a time of -1, which leaves the duration to the notification server.
        return AreNotificationsEnabled() &&
               _launcher.Launch({"gdbus", "call", "--session", "--dest=org.freedesktop.Notifications",
                                 "--object-path=/org/freedesktop/Notifications",
                                 "--method=org.freedesktop.Notifications.Notify", Quote(program_invocation_short_name),
                                 "0", "''", Quote(title), Quote(body, true), "[]", "{}", "int32 -1"});
    }

private:
    Launcher _launcher;
    NetworkReachability _reachability{};
    std::chrono::steady_clock::time_point _nextNetworkCheck{};
    bool _hapticsStarted = false;
    SDL_Haptic* _vibrator = nullptr;
};

}  // namespace

std::shared_ptr<Platform> MakeDesktopPlatform() {
    return std::make_shared<DesktopPlatform>();
}

}  // namespace halvane::engine
