// Starts the ad service, stores what it counts, and shows the banner while a game is active.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class AdService;

class AdsFeature final : public ecs::Feature {
public:
    explicit AdsFeature(Contexts& contexts);
    ~AdsFeature() override;

private:
    std::unique_ptr<AdService> _service;
};

}  // namespace halvane
