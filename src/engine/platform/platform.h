// The calls that reach the operating system. A port implements them anew, and the tests record them. The rest of the
// program goes through Device.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/platform/network_reachability.h"

namespace halvane::engine {

struct Locale {
    std::string Language;  // "de"; empty when the user has chosen none
    std::string Country;   // "AT", or empty
};

struct SystemInfo {
    std::string DeviceType;
    std::string OperatingSystem;
    int MemoryMegabytes = 0;
};

// All calls come on the main thread, and none may wait for the user.
class Platform {
public:
    virtual ~Platform() = default;

    // The user's languages, most wanted first.
    virtual std::vector<Locale> PreferredLocales() = 0;
    // The locale of where the user is, which need not be one of the languages that they read.
    virtual Locale PlaceLocale() = 0;
    virtual SystemInfo Describe() = 0;
    virtual Rect SafeArea() = 0;
    // Asked on every frame.
    virtual NetworkReachability Reachability() = 0;

    // The address has been checked. Returns whether something was started to open it.
    virtual bool OpenUrl(const std::string& url) = 0;

    virtual void InitVibration() = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;

    virtual bool AreNotificationsEnabled() = 0;
    virtual bool ShowNotification(const std::string& title, const std::string& body) = 0;
};

std::shared_ptr<Platform> MakeDesktopPlatform();

}  // namespace halvane::engine
