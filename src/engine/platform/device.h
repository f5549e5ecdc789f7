// What the program knows of the machine it runs on, and what it may ask of it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/platform.h"

namespace halvane::engine {

class Device : public Service<Device> {
public:
    // The desktop when `platform` is null.
    explicit Device(std::shared_ptr<Platform> platform);

    // Each one of SystemLanguageNames(), such as "German": the user's languages, most wanted first. Never empty.
    std::vector<std::string> SystemLanguages() const;
    std::string SystemLanguage() const { return SystemLanguages().front(); }
    // The two capitals of the country where the user is, as the locale of their place names it; empty when it names
    // none. The languages that they read play no part: a German who reads English is still in Germany.
    std::string Country() const;
    SystemInfo Info() const { return _platform->Describe(); }
    // In logical pixels.
    Rect SafeArea() const { return _platform->SafeArea(); }
    NetworkReachability Reachability() const { return _platform->Reachability(); }

    // Random values, made on first use and kept in the preferences. Nothing of the machine goes into them.
    std::string UniqueIdentifier() const;
    std::string AdvertisingIdentifier() const;

    // Opens http, https and mailto addresses, and "market://" ones as the store's web page. Anything else is refused
    // with a warning. Returns whether it was opened.
    bool OpenUrl(std::string_view url) const;
    bool OpenStorePage(std::string_view appId) const;

    // Both do nothing on a device that cannot vibrate.
    void InitVibration() const { _platform->InitVibration(); }
    void Vibrate(std::chrono::milliseconds duration) const;

    bool AreNotificationsEnabled() const { return _platform->AreNotificationsEnabled(); }
    // Shows it now. Returns whether it could be handed to the desktop.
    bool ShowNotification(const std::string& title, const std::string& body) const;

    // Frames a second; 0 or less follows the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    std::shared_ptr<Platform> _platform;
    int _targetFrameRate = 60;
};

}  // namespace halvane::engine
