// The app's two lists of processors, for deep links and for push messages. Each reports what arrives before a
// processor can consume it, and puts itself into the App component of its name.
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

struct DeepLink;

// After its members have run, a link that none of them consumed is logged with the reason.
class DynamicLinkSystems : public ecs::Feature {
public:
    explicit DynamicLinkSystems(Contexts& contexts);

    void Execute() override;

private:
    AppContext& _app;
    std::shared_ptr<const DeepLink> _arrived;  // in this run, before the processors saw it
};

class NotificationSystems : public ecs::Feature {
public:
    explicit NotificationSystems(Contexts& contexts);
};

}  // namespace halvane
