// Decides which privacy rules apply, keeps the player's consent, and holds the start-up until it is settled.
#pragma once

#include <string_view>

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// For testers: while this preference is 1, both GDPR and CCPA apply in every region.
inline constexpr std::string_view kForceGdprPopupKey = "Cheats.Gdpr.ForceGdprPopup";

class GdprFeature final : public ecs::Feature {
public:
    explicit GdprFeature(Contexts& contexts);
};

}  // namespace halvane
