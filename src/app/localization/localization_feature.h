// Follows the device's language, and keeps the App context's Localization in step with its Language.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class LocalizationFeature : public ecs::Feature {
public:
    explicit LocalizationFeature(Contexts& contexts);
};

}  // namespace halvane
