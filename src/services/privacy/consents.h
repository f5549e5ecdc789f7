// What the player has agreed to. Only an opt-out counts as a refusal.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

inline bool HasAnalyticsConsent(const AppContext& app) {
    return !app.hasGdprAnalytics() || app.gdprAnalytics().Value != GdprStatus::OptOut;
}

inline bool HasAdvertisingConsent(const AppContext& app) {
    return !app.hasGdprAdvertising() || app.gdprAdvertising().Value != GdprStatus::OptOut;
}

}  // namespace halvane
