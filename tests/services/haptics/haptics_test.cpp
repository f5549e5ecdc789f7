/*
 * Runs one feedback system through five frames and compares the vibrations that the harness's
 * platform records. Requests enter as components on fresh entities, Execute turns them into at
 * most one vibration, and the platform's list is emptied after each frame.
 */
#include <gmock/gmock.h>

#include "services/haptics/taptic_feedback_system.h"
#include "support/engine_harness.h"

namespace halvane {
namespace {

TEST(HapticsTest, AFrameVibratesOnceForItsWeightiestRequest) {
    using enum ImpactFeedback;
    // A notification outranks impacts: Heavy alone gives 50, but Heavy with Success gives 20. The
    // last frame holds only a selection request and a None notification, and expects silence.
    const struct {
        std::vector<ImpactFeedback> Impacts;
        NotificationFeedback Notification;
        bool Enabled;
        std::vector<std::int64_t> Milliseconds;
    } frames[] = {
        {{Light, Heavy, Medium}, NotificationFeedback::None, true, {50}},
        {{Heavy}, NotificationFeedback::Success, true, {20}},
        {{Heavy}, NotificationFeedback::Error, false, {}},
        {{Light}, NotificationFeedback::None, true, {10}},
        {{}, NotificationFeedback::None, true, {}},
    };

    test::EngineHarness harness;
    Contexts contexts;
    TapticFeedbackSystem system(contexts);
    system.Initialize();
    for (const auto& frame : frames) {
        contexts.app.isVibrationEnabled(frame.Enabled);
        contexts.app.CreateEntity().isTapticSelectionFeedback(true);
        contexts.app.CreateEntity().AddTapticNotificationFeedback(frame.Notification);
        for (const ImpactFeedback impact : frame.Impacts) contexts.app.CreateEntity().AddTapticImpactFeedback(impact);
        system.Execute();
        // The exchange leaves an empty list behind, so a vibration is never counted for a later
        // frame.
        EXPECT_EQ(std::exchange(harness.Platform().Vibrations, {}), frame.Milliseconds);
    }
    EXPECT_EQ(harness.Platform().VibrationInits, 1);
}

}  // namespace
}  // namespace halvane
