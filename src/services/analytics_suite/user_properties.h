// What the analytics suite knows of the player, beside the events.
#pragma once

#include <string>

#include "sdk/analytics_suite/analytics_suite.h"

namespace halvane {

inline void SetUserProperty(const std::string& name, const std::string& value) {
    sdk::IAnalyticsSuite::Instance().SetUserProperty(name, value);
}

inline void SetUserProperty(const std::string& name, std::int64_t value) {
    SetUserProperty(name, std::to_string(value));
}

}  // namespace halvane
