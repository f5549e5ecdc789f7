// The systems that load the app's configuration and keep it in step with the remote document.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

void AddInitAppConfigSystem(ecs::Feature& feature, Contexts& contexts);
void AddInitServiceConfigSystem(ecs::Feature& feature, Contexts& contexts);
void AddTargetFrameRateSystem(ecs::Feature& feature, Contexts& contexts);

// Updates every configuration whose entity has an `IRemoteConfig` whenever a document arrives.
void AddUpdateRemoteConfigSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
