// The prompt for tracking authorisation. This platform has none, so the outside services may start without it.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class ConsentAlertFeature final : public ecs::Feature {
public:
    explicit ConsentAlertFeature(Contexts& contexts);
};

}  // namespace halvane
