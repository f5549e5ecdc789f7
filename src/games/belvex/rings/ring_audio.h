// The rings' sounds. They have a source of their own, so that their pitch bends nothing else.
#pragma once

#include "contexts/contexts.h"

namespace halvane::belvex {

AudioEntity& CreateRingAudio(AudioContext& context, AudioClipPtr audioClip);

class RingFeature : public ecs::Feature {
public:
    explicit RingFeature(Contexts& contexts);
};

}  // namespace halvane::belvex
