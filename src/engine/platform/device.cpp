/*
 * Stands between the program and the platform, and checks, limits or tidies what passes through.
 * Addresses go through one check that also turns store links into web ones, and locales become
 * language names or a two-letter country. The two identifiers come from the preferences, not from
 * the platform.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <random>

#include "engine/log/log.h"
#include "engine/platform/system_language.h"
#include "engine/storage/preferences.h"

namespace halvane::engine {
namespace {

constexpr std::string_view kStoreScheme = "market://";
constexpr std::string_view kStoreWebAddress = "https://play.google.com/store/apps/";
constexpr std::chrono::milliseconds kLongestVibration{10'000};

std::string RandomUuid() {
    std::random_device random;
    // The fixed 4 and the y, drawn from 89ab, are the version and variant marks of a random UUID.
    // No hexadecimal digit is an x or a y, so each place is drawn once.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
        if (digit == 'y') digit = "89ab"[random() % 4];
    }
    return uuid;
}

std::string StoredIdentifier(const std::string& key) {
    Preferences& preferences = Preferences::Instance();
    // An empty stored value counts as missing and is replaced.
    if (preferences.GetString(key).empty()) preferences.SetString(key, RandomUuid());
    return preferences.GetString(key);
}

// The address to hand to the system, or nothing when it is not one that may be opened.
std::optional<std::string> CheckedUrl(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char character) { return std::iscntrl(character); })) return std::nullopt;

    std::string url;
    bool inScheme = true;
    for (const char character : text) {
        // Lowers the letters up to the first colon, because the comparisons below heed case, and
        // leaves the rest alone: "Mailto:A b" becomes "mailto:A%20b".
        inScheme = inScheme && character != ':';
        if (character == ' ') {
            url += "%20";
        } else {
            url += inScheme ? char(std::tolower(static_cast<unsigned char>(character))) : character;
        }
    }
    // Has to come before the check of schemes, which does not list the store's own; OpenStorePage
    // depends on this.
    if (url.starts_with(kStoreScheme)) url.replace(0, kStoreScheme.size(), kStoreWebAddress);
    for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
        // A scheme with nothing after it is refused.
        if (url.starts_with(scheme) && url.size() > scheme.size()) return url;
    }
    return std::nullopt;
}

}  // namespace

// _platform is never null after this, so the methods use it without a test.
Device::Device(std::shared_ptr<Platform> platform)
    : _platform(platform ? std::move(platform) : MakeDesktopPlatform()) {}

std::vector<std::string> Device::SystemLanguages() const {
    std::vector<std::string> languages;
    for (const Locale& locale : _platform->PreferredLocales()) languages.push_back(SystemLanguageName(locale));
    // Keeps the list from being empty, which SystemLanguage needs for front().
    if (languages.empty()) languages.push_back(SystemLanguageName({}));
    return languages;
}

std::string Device::Country() const {
    std::string country = _platform->PlaceLocale().Country;
    for (char& letter : country) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    // Anything but two characters, such as the region 419, counts as no country.
    return country.size() == 2 ? country : std::string();
}

std::string Device::UniqueIdentifier() const {
    return StoredIdentifier("Halvane.Device.Identifier");
}

std::string Device::AdvertisingIdentifier() const {
    return StoredIdentifier("Halvane.Device.AdvertisingIdentifier");
}

bool Device::OpenUrl(std::string_view url) const {
    if (const auto checked = CheckedUrl(url)) return _platform->OpenUrl(*checked);
    LogWarn("Not opening \"{}\": it is not an http, https, mailto or store address", url);
    return false;
}

bool Device::OpenStorePage(std::string_view appId) const {
    return OpenUrl(fmt::format("{}details?id={}", kStoreScheme, appId));
}

void Device::Vibrate(std::chrono::milliseconds duration) const {
    // Zero and negative durations are dropped, and 15,000 milliseconds are cut to 10,000.
    if (duration.count() > 0) _platform->Vibrate(std::min(duration, kLongestVibration));
}

bool Device::ShowNotification(const std::string& title, const std::string& body) const {
    return _platform->ShowNotification(title, body);
}

}  // namespace halvane::engine
