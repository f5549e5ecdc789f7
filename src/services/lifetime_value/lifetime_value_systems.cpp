/*
 * Turns predictions of the player's lifetime value into conversion values and tracking events. An
 * odd interstitial total sends a request through PrivacyService, the answer is parsed, and
 * ApplyPrediction passes the result on. The same function runs at initialisation with a default
 * response, so a first report goes out without waiting for an answer. The feature's constructor
 * ties the Ltv component to its stored preference.
 */
#include "services/lifetime_value/lifetime_value_systems.h"

#include "app/config/app_config.h"
#include "app/startup/service_system.h"
#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "services/lifetime_value/ltv_prediction.h"
#include "services/privacy/locale_service.h"
#include "services/privacy/privacy_service.h"
#include "services/tracking/tracking_service.h"

namespace halvane {
namespace {

// Reads the install time, so that component must exist by now. A late prediction is still tracked,
// with inWindow telling it apart, but it no longer changes the conversion value.
void ApplyPrediction(Contexts& contexts, const LtvPredictionResponse& prediction) {
    const IAppConfig& config = contexts.config.app();
    const TimeSpan sinceInstall = TimeSinceInstall(contexts.app);
    // The window is counted in hours as a double, so 1.5 would mean 5400 seconds. A span exactly
    // as long as the window is already outside it.
    const bool inWindow =
        sinceInstall < std::chrono::duration<double, std::ratio<3600>>(config.ConversionValueTimeWindow);
    if (inWindow) PrivacyService::Instance().UpdateConversionValue(prediction.conversionValue);
    TrackingService::Instance().TrackConversionValue(prediction, inWindow, WholeSeconds(sinceInstall),
                                                     LocaleService::Instance().CountryCode(),
                                                     config.LtvPredictionApiVersion);
}

void RequestPrediction(Contexts& contexts) {
    // The callback keeps a reference to the contexts, so they must outlive the request.
    PrivacyService::Instance().SendLtvPredictionRequest([&contexts](const WebResponse& response) {
        if (!response.Success) return;
        const auto prediction = ReadLtvPredictionResponse(response.Response.value_or(""));
        if (prediction) ApplyPrediction(contexts, *prediction);
    });
}

}  // namespace

PrivacyFeature::PrivacyFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    // Summed as a double, and stored as a float.
    Add<UserDataSystem<AppEntity>>(
        "LtvUserDataSystem", "Halvane.Ads.Ltv", app, AppMatcher::Ltv().Added(),
        [&app](const std::string& key) { app.ReplaceLtv(LoadPreference(key, 0.0f)); },
        [&app](const std::string& key) { StorePreference(key, static_cast<float>(app.ltv().Value)); });
    Add<ServiceSystem<PrivacyService>>("PrivacyServiceSystem", std::ref(contexts));
}

void AddUpdateConversionValueSystem(ecs::Feature& feature, Contexts& contexts) {
    const auto afterInterstitial = [&contexts] {
        // Totals of 1, 3 and 5 send a request; 2 and 4 do not.
        if (contexts.app.totalInterstitials().Value % 2 != 0) RequestPrediction(contexts);
    };
    feature
        .AddReactive("UpdateConversionValueSystem", contexts.app, AppMatcher::Interstitial().Added(), afterInterstitial)
        .OnInitialize([&contexts] { ApplyPrediction(contexts, {}); });
}

}  // namespace halvane
