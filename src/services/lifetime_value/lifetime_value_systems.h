// The player's lifetime value, which is the revenue of the ads they have seen, and the predictions made from it.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Restores `Ltv` and owns the PrivacyService.
class PrivacyFeature final : public ecs::Feature {
public:
    explicit PrivacyFeature(Contexts& contexts);
};

// Asks for a prediction after every second interstitial, starting with the first, and reports each answer.
void AddUpdateConversionValueSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
