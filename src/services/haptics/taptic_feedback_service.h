// Vibrates the device. To ask for a haptic, add a Taptic...Feedback component to a new App entity instead.
#pragma once

#include "engine/core/service.h"
#include "services/haptics/haptic_feedback.h"

namespace halvane {

class TapticFeedbackService : public Service<TapticFeedbackService> {
public:
    TapticFeedbackService();

    void Notification(NotificationFeedback feedback);
    void Impact(ImpactFeedback feedback);
    // A plain vibration motor has nothing faint enough for it.
    void Selection() {}
};

}  // namespace halvane
