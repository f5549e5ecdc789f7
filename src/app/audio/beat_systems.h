// Raise a flag, on an entity of its own, for each counter that strikes. A game with music adds them to its features.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

class BeatCounterSystem : public ecs::System {
public:
    explicit BeatCounterSystem(Contexts& contexts)
        : _audio(contexts.audio), _counters(_audio.GetGroup(AudioMatcher::BeatCounter())) {}

    void Execute() override;

private:
    AudioContext& _audio;
    ecs::Group<AudioEntity> _counters;
};

class PatternCounterSystem : public ecs::System {
public:
    explicit PatternCounterSystem(Contexts& contexts)
        : _audio(contexts.audio), _counters(_audio.GetGroup(AudioMatcher::PatternCounter())) {}

    void Execute() override;

private:
    AudioContext& _audio;
    ecs::Group<AudioEntity> _counters;
};

}  // namespace halvane
