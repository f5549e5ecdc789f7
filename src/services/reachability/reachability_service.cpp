#include "services/reachability/reachability_service.h"

#include "app/config/app_config.h"
#include "engine/net/web_client.h"
#include "ui/views/view_factories.h"
#include "util/logging/logger.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

constexpr Logger kLogger("ReachabilityService");
constexpr int kFailuresUntilOffline = 3;
// An error, but from a server that has been reached.
constexpr int kTooManyRequests = 429;

}  // namespace

ReachabilityService::ReachabilityService(Contexts& contexts) : _contexts(contexts) {
    contexts.app.ReplaceReachability(Reachability::None);
}

void ReachabilityService::StartCheckingReachability() {
    // The remote configuration can switch the watch on but gives it no address, and the popup would never close.
    if (_contexts.config.app().ReachabilityHost.empty()) return kLogger.Warn("Not probing: ReachabilityHost is empty");

    _consecutiveOffline = 0;
    _probing.Stop();
    _probing = StartRoutine(*this, ProbeForever());
}

void ReachabilityService::IsOnline(std::function<void(bool)> result) const {
    engine::WebClient::Instance().Send({.Url = _contexts.config.app().ReachabilityHost, .KeepsResponseBody = false},
                                       [result = std::move(result)](const engine::WebResult& answer) {
                                           result(answer.Succeeded() || answer.StatusCode == kTooManyRequests);
                                       });
}

// `Pause` stays set until the player presses Play in the main menu.
float ReachabilityService::TestedOnline() {
    _consecutiveOffline = 0;
    if (_contexts.app.reachability().Value != Reachability::Online) {
        kLogger.Info("Online");
        _contexts.app.ReplaceReachability(Reachability::Online);
        if (const auto popup = std::exchange(_popup, {})) popup->isDestroyed(true);
    }
    return _contexts.config.app().ReachabilityOnlineInterval;
}

float ReachabilityService::TestedOffline() {
    _consecutiveOffline = SaturatingAdd(_consecutiveOffline, 1);
    if (_consecutiveOffline >= kFailuresUntilOffline && _contexts.app.reachability().Value != Reachability::Offline) {
        kLogger.Info("Offline");
        _contexts.app.ReplaceReachability(Reachability::Offline);
        _contexts.gameState.isPause(true);
        _popup = CreateModalPopup(_contexts.game, "ReachabilityPopup");
    }
    return _contexts.config.app().ReachabilityOfflineInterval;
}

engine::Routine ReachabilityService::ProbeForever() {
    while (true) {
        // Shared, since the answer may come after the routine has been stopped.
        const auto isOnline = std::make_shared<std::optional<bool>>();
        IsOnline([isOnline](bool answer) { *isOnline = answer; });
        const engine::Wait answered = engine::WaitUntil([isOnline] { return isOnline->has_value(); });
        co_await answered;

        const float interval = isOnline->value() ? TestedOnline() : TestedOffline();
        co_await engine::WaitSeconds(interval);
    }
}

}  // namespace halvane
