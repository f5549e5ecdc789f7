/*
 * Answers the initialization from the worker and turns app events into journal records.
 */
#include "sdk/social/local_social_sdk.h"

#include "sdk/journal.h"

namespace halvane::sdk {

void LocalSocialSdk::Initialize(std::function<void()> onComplete) {
    // The callback runs on the worker's thread, not on the caller's.
    _answers.Post(std::move(onComplete));
}

void LocalSocialSdk::ActivateApp() {
    const engine::Json::Array options(_settings.DataProcessing.begin(), _settings.DataProcessing.end());
    // Records the settings as they are at this moment, so setters called later do not show in this
    // event.
    LogAppEvent("activate_app", {},
                {{"advertiser_id_collection", _settings.AdvertiserIdCollection},
                 {"auto_log_app_events", _settings.AutoLogAppEvents},
                 {"advertiser_tracking", _settings.AdvertiserTracking},
                 {"data_processing_options", options}});
}

void LocalSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters) {
    // The sum goes after the caller's own parameters. A sum of 0 is recorded, while an absent one
    // adds no entry.
    if (valueToSum) parameters.emplace_back("value_to_sum", *valueToSum);
    Journal::Instance().Record("social", name, std::move(parameters));
}

}  // namespace halvane::sdk
