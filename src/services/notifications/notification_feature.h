// Starts the notification service, and notices at each session's start when the permission has changed.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class NotificationFeature final : public ecs::Feature {
public:
    explicit NotificationFeature(Contexts& contexts);
};

}  // namespace halvane
