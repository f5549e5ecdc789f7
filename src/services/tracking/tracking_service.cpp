/*
 * Holds the parts of the service that do more than forward. Events end up in Track, the one place
 * that checks consent and contains a tracker's exceptions. The two ad methods first work out the
 * running total, which their callers do not supply.
 */
#include "services/tracking/tracking_service.h"

#include "contexts/contexts.h"
#include "util/logging/logger.h"
#include "util/math/integers.h"

namespace halvane {

void TrackingService::Track(const std::function<void(ITracker&)>& call) {
    if (!_consent) return;
    // The catch sits inside the loop so that one failing tracker does not keep the event from
    // those after it. It covers std::exception only: anything else thrown leaves the loop and
    // reaches the caller.
    for (const auto& tracker : _trackers) {
        try {
            call(*tracker);
        } catch (const std::exception& error) {
            Logger("TrackingService").Warn("{}", error.what());
        }
    }
}

// The ad service raises its counts only afterwards, so each total is one ahead of them.
void TrackingService::TrackInterstitialShow(const std::string& trigger, const std::string& funnel, double revenue,
                                            const std::string& country, const std::string& network,
                                            const std::string& adUnitId) {
    // At the largest int the total stays put instead of overflowing.
    const int total = SaturatingAdd(_contexts.app.totalInterstitials().Value, 1);
    // With a stored count of 9 the total is 10, so TrackInterstitials10 goes out first and the
    // ordinary event follows with total 10. A total of 11 sends the ordinary event alone.
    switch (total) {
        case 10: Send(&ITracker::TrackInterstitials10); break;
        case 25: Send(&ITracker::TrackInterstitial25); break;
        case 50: Send(&ITracker::TrackInterstitial50); break;
        case 75: Send(&ITracker::TrackInterstitial75); break;
        case 100: Send(&ITracker::TrackInterstitials100); break;
        default: break;
    }
    Send(&ITracker::TrackInterstitialShow, trigger, total, funnel, revenue, country, network, adUnitId);
}

void TrackingService::TrackRewardedVideoComplete(const std::string& trigger, const std::string& funnel, double revenue,
                                                 const std::string& country, const std::string& network,
                                                 const std::string& adUnitId) {
    // Must run before the ad service raises the count, or the total would be one too high.
    const int total = SaturatingAdd(_contexts.app.totalRewardedVideos().Value, 1);
    Send(&ITracker::TrackRewardedVideoComplete, trigger, total, funnel, revenue, country, network, adUnitId);
}

}  // namespace halvane
