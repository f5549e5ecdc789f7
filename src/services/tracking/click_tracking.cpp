// The part of the tracking service that reports clicks on cross-promotion tiles.
#include "app/app_info.h"
#include "app/config/service_config.h"
#include "contexts/contexts.h"
#include "engine/log/log.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "services/tracking/tracking_service.h"
#include "util/uri.h"

namespace halvane {

// The trackers hear of the click first. Without consent Send reaches none of them, but TrackAndRun
// still calls onComplete, so the caller can rely on it to continue.
void TrackingService::TrackXpromo(const XpromoEntry& entry, std::function<void()> onComplete) {
    Send(&ITracker::TrackXpromo, entry);
    TrackAndRun(BuildAttributedXpromoUrl(entry.AndroidTracker), std::move(onComplete));
}

std::string TrackingService::BuildAttributedXpromoUrl(const std::string& tracker) const {
    // TrackAndRun takes the empty result as nothing to request.
    const std::string& base = _contexts.config.service().AdjustClickTrackingUrl;
    if (base.empty()) return {};

    // A player without the component counts as having completed 0 levels.
    const int completedLevels = _contexts.game.hasCompletedLevels() ? _contexts.game.completedLevels().Value : 0;
    // With base "B", tracker "abc", identifier "app", version "3" and 7 completed levels this
    // gives "B/abc?campaign=xpromo&adgroup=app_3&creative=7".
    const std::string url =
        fmt::format("{}/{}?campaign=xpromo&adgroup={}_{}&creative={}", base, PercentEncode(tracker),
                    PercentEncode(AppInfo::kIdentifier), PercentEncode(AppInfo::Version()), completedLevels);
    // The device type and system name are sent only when there is no advertising identifier.
    if (!_advertisingId.empty()) return url + "&gps_adid=" + PercentEncode(_advertisingId);
    const engine::SystemInfo system = engine::Device::Instance().Info();
    return url + "&device_type=" + PercentEncode(system.DeviceType) +
           "&os_name=" + PercentEncode(system.OperatingSystem);
}

void TrackingService::TrackAndRun(std::string url, std::function<void()> onComplete) {
    if (_consent && !url.empty())
        StartRoutine(*this, SilentTrackAndRun(std::move(url), std::move(onComplete)));
    else if (onComplete)
        onComplete();
}

// The parameters are taken by value because the coroutine outlives the call: its frame keeps them
// across the frames it waits.
engine::Routine TrackingService::SilentTrackAndRun(std::string url, std::function<void()> onComplete) {
    // The callback writes to succeeded by reference, so it is bound through an object that lives
    // in the same coroutine frame.
    const Trackable waiting;
    std::optional<bool> succeeded;
    // The address is copied into the request, not moved, because the warning below still needs it.
    // An empty succeeded means that no answer has come yet.
    engine::WebClient::Instance().Send(
        {.Url = url, .KeepsResponseBody = false},
        waiting.Bind([&](const engine::WebResult& result) { succeeded = result.Succeeded(); }));
    while (!succeeded.has_value()) co_await engine::NextFrame();

    if (!*succeeded) engine::LogWarn("Track and Run failed: {}", url);
    if (onComplete) onComplete();
}

}  // namespace halvane
