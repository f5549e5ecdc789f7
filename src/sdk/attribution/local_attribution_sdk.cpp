/*
 * Turns attribution calls into journal entries. They all go through Send, which drops them unless
 * the library is started and enabled, and otherwise adds the session parameters of that moment.
 */
#include "sdk/attribution/local_attribution_sdk.h"

#include "engine/platform/device.h"
#include "sdk/journal.h"

namespace halvane::sdk {

void LocalAttributionSdk::Start(AttributionSettings settings) {
    // Set before Send, which would otherwise drop the settings entry.
    _started = true;
    // The token and the secret stay out of the journal.
    Send("settings", {{"environment", NameOf(settings.Environment)},
                      {"delay_start", settings.DelayStart},
                      {"third_party_sharing", _thirdPartySharing}});
    // Relies on the order of the levels: Verbose, Debug and Info get the message, Warn and above
    // do not.
    if (settings.OnLog && settings.LogLevel <= AttributionLogLevel::Info) {
        settings.OnLog(_enabled ? "The local stand-in has started" : "The local stand-in is disabled");
    }
}

void LocalAttributionSdk::SendFirstPackages() {
    if (!IsRunning()) return;
    Send("session", {});
    _deviceId = engine::Device::Instance().UniqueIdentifier();
}

void LocalAttributionSdk::TrackEvent(AttributionEvent event) {
    Parameters parameters;
    parameters.reserve(event.CallbackParameters.size() + _sessionParameters.size());
    for (auto& [name, value] : event.CallbackParameters) parameters.emplace_back(std::move(name), std::move(value));
    Send(event.Token, std::move(parameters));
}

void LocalAttributionSdk::Send(std::string_view event, Parameters parameters) const {
    if (!IsRunning()) return;
    // Appended after the event's own parameters without a check for duplicates, so a shared name
    // appears twice.
    for (const auto& [name, value] : _sessionParameters) parameters.emplace_back(name, value);
    Journal::Instance().Record("attribution", event, std::move(parameters));
}

}  // namespace halvane::sdk
