// The app's two lists of processors, for deep links and for push messages. Each reports what arrives before a
// processor can consume it, and puts itself into the App component of its name.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class DynamicLinkSystems : public ecs::Feature {
public:
    explicit DynamicLinkSystems(Contexts& contexts);
};

class NotificationSystems : public ecs::Feature {
public:
    explicit NotificationSystems(Contexts& contexts);
};

}  // namespace halvane
