/*
 * Merges the haptic requests collected for one run into a single call to the service, which
 * Initialize must have created before React runs.
 */
#include "services/haptics/taptic_feedback_system.h"

namespace halvane {

TapticFeedbackSystem::TapticFeedbackSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app,
                     {AppMatcher::TapticNotificationFeedback().Added(), AppMatcher::TapticImpactFeedback().Added(),
                      AppMatcher::TapticSelectionFeedback().Added()}),
      _app(contexts.app) {}

// With vibration switched off, requests are dropped here and not kept for later.
bool TapticFeedbackSystem::Filter(AppEntity& request) {
    return _app.isVibrationEnabled() && (request.hasTapticNotificationFeedback() || request.hasTapticImpactFeedback() ||
                                         request.isTapticSelectionFeedback());
}

void TapticFeedbackSystem::React(const ecs::EntityList<AppEntity>& requests) {
    auto notification = NotificationFeedback::None;
    auto impact = ImpactFeedback::None;
    // std::max follows enumerator order, so Light and Heavy together give Heavy.
    for (AppEntity& request : requests) {
        if (request.hasTapticNotificationFeedback()) {
            notification = std::max(notification, request.tapticNotificationFeedback().Value);
        }
        if (request.hasTapticImpactFeedback()) impact = std::max(impact, request.tapticImpactFeedback().Value);
    }
    // A notification outranks an impact of any strength. Selection is what remains, also when the
    // only values requested were None.
    if (notification != NotificationFeedback::None)
        _service->Notification(notification);
    else if (impact != ImpactFeedback::None)
        _service->Impact(impact);
    else
        _service->Selection();
}

}  // namespace halvane
