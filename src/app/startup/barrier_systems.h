// The flags of start-up, each raised when the steps before it have finished.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// AllPreServicesInitializedSystem and AllServicesInitializedSystem. Every PendingStep has to be held by then.
class StartupBarriersFeature : public ecs::Feature {
public:
    explicit StartupBarriersFeature(Contexts& contexts);
};

void AddAppInitializedSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
