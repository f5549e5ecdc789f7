/*
 * Reads whether a store page is configured, and opens store pages by app identifier.
 */
#include "services/rating/app_rating.h"

#include "app/app_info.h"
#include "app/config/service_config.h"
#include "contexts/contexts.h"
#include "engine/platform/device.h"
#include "services/tracking/tracking_service.h"

namespace halvane {

bool AppRating::HasStorePage() {
    return Contexts::sharedInstance().config.service().HasStorePage;
}

void AppRating::Rate() {
    TrackingService::Instance().TrackRate();
    engine::Device::Instance().OpenStorePage(AppInfo::kIdentifier);
    // Set as soon as the page has been requested; whether the player really rated is not known
    // here.
    Contexts::sharedInstance().app.isAppRated(true);
}

void AppStoreService::OpenPlayStore(std::string_view appId) const {
    engine::Device::Instance().OpenStorePage(appId);
}

}  // namespace halvane
