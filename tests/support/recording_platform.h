// Stands in for the operating system: answers what a test has set, and keeps what was asked of it.
#pragma once

#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/user_locales.h"

namespace halvane::test {

// The fields up to `NotificationsEnabled` are the answers, which a test may change at any moment
// since each call reads them afresh. Those after it are the record, which grows in call order and
// is not cleared here.
struct RecordingPlatform final : engine::Platform {
    std::vector<engine::Locale> UserLocales{{"en", "US"}};
    engine::Locale Place{"en", "US"};
    engine::SystemInfo System{"Desktop", "Linux 6.1", 8192};
    Rect SafeRect{{0, 0}, engine::kScreenSize};
    engine::NetworkReachability Network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool NotificationsEnabled = true;

    std::vector<std::string> OpenedUrls;
    int VibrationInits = 0;
    std::vector<std::int64_t> Vibrations;                            // milliseconds
    std::vector<std::pair<std::string, std::string>> Notifications;  // title and body

    std::vector<engine::Locale> PreferredLocales() override { return UserLocales; }
    engine::Locale PlaceLocale() override { return Place; }
    // Takes the locales from the environment, as the desktop does.
    void ReadLocales(const engine::EnvironmentLookup& variable) {
        // Both answers are replaced, including any that a test had set by hand before.
        UserLocales = engine::UserLocales(variable);
        Place = engine::UserPlace(variable);
    }
    engine::SystemInfo Describe() override { return System; }
    Rect SafeArea() override { return SafeRect; }
    engine::NetworkReachability Reachability() override { return Network; }
    void InitVibration() override { ++VibrationInits; }
    // Only the bare number of milliseconds is kept, one entry for each call, so a test can compare
    // the list with plain integers.
    void Vibrate(std::chrono::milliseconds duration) override { Vibrations.push_back(duration.count()); }
    bool AreNotificationsEnabled() override { return NotificationsEnabled; }

    bool OpenUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        // Opening succeeds whatever the address, and nothing is really opened.
        return true;
    }

    bool ShowNotification(const std::string& title, const std::string& body) override {
        // A notification is recorded only while they are enabled; otherwise the caller gets false
        // and the list stays as it was.
        if (NotificationsEnabled) Notifications.emplace_back(title, body);
        return NotificationsEnabled;
    }
};

}  // namespace halvane::test
