// Two watches on the connection: the app's own probe, when it is configured, and what the device reports.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class ReachabilityFeature final : public ecs::Feature {
public:
    explicit ReachabilityFeature(Contexts& contexts);
};

}  // namespace halvane
