/*
 * Translates haptic kinds into timed vibrations of the device, after the constructor has prepared
 * its motor.
 */
#include "services/haptics/taptic_feedback_service.h"

#include "engine/platform/device.h"

namespace halvane {

using namespace std::chrono_literals;

TapticFeedbackService::TapticFeedbackService() {
    engine::Device::Instance().InitVibration();
}

// Success, Warning and Error all give the same 20 ms pulse; None gives nothing.
void TapticFeedbackService::Notification(NotificationFeedback feedback) {
    if (feedback != NotificationFeedback::None) engine::Device::Instance().Vibrate(20ms);
}

// Strength is expressed as length: a heavy impact lasts five times as long as a light one.
void TapticFeedbackService::Impact(ImpactFeedback feedback) {
    const engine::Device& device = engine::Device::Instance();
    switch (feedback) {
        case ImpactFeedback::None: return;
        case ImpactFeedback::Light: return device.Vibrate(10ms);
        case ImpactFeedback::Medium: return device.Vibrate(20ms);
        case ImpactFeedback::Heavy: return device.Vibrate(50ms);
    }
}

}  // namespace halvane
