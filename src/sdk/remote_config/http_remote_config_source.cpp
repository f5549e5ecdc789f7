/*
 * Downloads one text, keeps it in the preferences and hands it out once it is activated. Fetch
 * passes the response to Store, which checks it and saves it as the fetched text; Activate copies
 * that to the active text, which GetValue reads. A hash of the address is saved beside them, and
 * HasCache compares it with the current address before the saved texts are used.
 */
#include "sdk/remote_config/http_remote_config_source.h"

#include <charconv>

#include "engine/core/clock.h"
#include "engine/json/json.h"
#include "engine/net/web_client.h"
#include "engine/storage/preferences.h"

namespace halvane::sdk {
namespace {

using engine::Preferences;

constexpr std::string_view kParameter = "config";
constexpr std::size_t kMaxDocumentSize = 256 << 10;

// The other three keys count only while this one holds the fingerprint of the current address.
constexpr std::string_view kSourceKey = "Halvane.RemoteConfig.Source";
constexpr std::string_view kFetchTimeKey = "Halvane.RemoteConfig.FetchTime";
constexpr std::string_view kFetchedKey = "Halvane.RemoteConfig.Fetched";
constexpr std::string_view kActiveKey = "Halvane.RemoteConfig.Active";

// An address may carry an access key, so it is not stored itself.
std::string Fingerprint(const std::string& address) {
    return std::to_string(std::hash<std::string>()(address));
}

}  // namespace

std::string HttpRemoteConfigSource::GetValue(const std::string& parameter) {
    if (parameter == kParameter && HasCache()) {
        // An empty active text falls through to the default, so an empty body on the server brings
        // the defaults back.
        if (std::string active = Preferences::Instance().GetString(kActiveKey); !active.empty()) return active;
    }
    const auto fallback = _defaults.find(parameter);
    return fallback == _defaults.end() ? std::string() : fallback->second;
}

void HttpRemoteConfigSource::SetDefaults(Values defaults, std::function<void()> onSet) {
    _defaults = std::move(defaults);
    onSet();
}

void HttpRemoteConfigSource::Fetch(TimeSpan cacheExpiration, std::function<void(const std::string&)> onFetched) {
    const std::string address = _address();
    // Both cases answer within the call and with no error, so the caller goes on to Activate just
    // as after a download.
    if (address.empty() || IsCacheYoungerThan(cacheExpiration)) return onFetched({});
    engine::WebClient::Instance().Send(
        {.Url = address, .Timeout = kTimeout, .MaxResponseSize = kMaxDocumentSize},
        Bind([this, onFetched = std::move(onFetched)](const engine::WebResult& result) { onFetched(Store(result)); }));
}

void HttpRemoteConfigSource::Activate(std::function<void(bool)> onActivated) {
    // Without a cache for this address there is nothing to copy, and the answer is still true,
    // leaving GetValue to the defaults.
    if (HasCache()) Preferences::Instance().SetString(kActiveKey, Preferences::Instance().GetString(kFetchedKey));
    onActivated(true);
}

bool HttpRemoteConfigSource::HasCache() const {
    return Preferences::Instance().GetString(kSourceKey) == Fingerprint(_address());
}

bool HttpRemoteConfigSource::IsCacheYoungerThan(TimeSpan age) const {
    if (!HasCache()) return false;
    const std::string ticks = Preferences::Instance().GetString(kFetchTimeKey);
    DateTime fetched;
    // Text that is not a number leaves Ticks as it was, so a missing time keeps the value that
    // DateTime starts with.
    std::from_chars(ticks.data(), ticks.data() + ticks.size(), fetched.Ticks);
    // A time in the future means that the calendar was set back, and says nothing of the age.
    const DateTime now = engine::Clock::Instance().UtcNow();
    // With an age of 12 hours, a text fetched at 08:00 is young at 19:59 and no longer at 20:00,
    // since the second comparison is strict.
    return fetched <= now && fetched > now - age;
}

std::string HttpRemoteConfigSource::Store(const engine::WebResult& result) const {
    // The error returns come before the first write, so a failed fetch leaves the earlier text and
    // its time in place.
    if (!result.Succeeded()) return result.Error;
    if (!result.Body.empty()) {
        std::string error;
        const auto document = engine::Json::Parse(result.Body, &error);
        if (!document) return "The answer is not JSON: " + error;
        if (!document->AsObject()) return "The answer is not a JSON object";
    }

    Preferences& preferences = Preferences::Instance();
    // This must come before the new fingerprint is saved. Afterwards HasCache would be true, and
    // the text activated for the old address would pass for one of the new address.
    if (!HasCache()) preferences.DeleteKey(kActiveKey);
    preferences.SetString(kSourceKey, Fingerprint(_address()));
    preferences.SetString(kFetchTimeKey, std::to_string(engine::Clock::Instance().UtcNow().Ticks));
    preferences.SetString(kFetchedKey, result.Body);
    return {};
}

}  // namespace halvane::sdk
