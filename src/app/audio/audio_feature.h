// The app's audio sources, the mute setting, music, and the playing of each frame's requests.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class InitAudioSystem : public ecs::System {
public:
    explicit InitAudioSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override;

private:
    Contexts& _contexts;
};

class AudioFeature : public ecs::Feature {
public:
    explicit AudioFeature(Contexts& contexts);
};

}  // namespace halvane
