/*
 * Counts frames down and, when the count falls below zero, sends one fixed message to the engine
 * log and to the analytics suite as a non-fatal error.
 */
#include "services/analytics_suite/crashlytics_tester.h"

#include "engine/log/log.h"
#include "sdk/analytics_suite/analytics_suite.h"

namespace halvane {

void CrashlyticsTester::Update() {
    // Starting from 120, the next 120 frames count 119 down to 0 and return; the one after reaches
    // -1 and reports. The initial 0 makes the very first frame report.
    if (--_updatesBeforeException >= 0) return;
    _updatesBeforeException = 120;

    const std::string message = "Test exception - please ignore";
    engine::LogError("{}", message);
    sdk::IAnalyticsSuite::Instance().RecordNonFatalError(message);
}

}  // namespace halvane
