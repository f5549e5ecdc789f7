// The sun of the scene. It shines along its node's z axis; of several, the last to be enabled counts.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

class DirectionalLight : public Behaviour {
public:
    Color LightColor = kWhite;  // also the colour of highlights
    float Intensity = 0.45f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvane::engine
