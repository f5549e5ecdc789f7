/*
 * On each execution, asks every counter in a group once whether its beat is due, and creates a
 * flagged entity for each that says yes. The counters must have been initialised elsewhere, and
 * the flagged entities are not removed here.
 */
#include "app/audio/beat_systems.h"

#include "app/audio/beat_counters.h"
#include "engine/audio/mixer.h"

namespace halvane {
namespace {

float AudioTime() {
    return static_cast<float>(engine::Mixer::Instance().Time());
}

void RaiseFlag(AudioEntity& beat, BeatType type) {
    switch (type) {
        case BeatType::OffBeat: beat.isOffBeat(true); break;
        case BeatType::OnBeat: beat.isOnBeat(true); break;
        case BeatType::UpBeat: beat.isUpBeat(true); break;
        case BeatType::DownBeat: beat.isDownBeat(true); break;
    }
}

}  // namespace

void BeatCounterSystem::Execute() {
    // Read once, so that all counters in the loop are judged at the same moment.
    const float now = AudioTime();
    for (AudioEntity& entity : _counters) {
        BeatCounter& counter = *entity.beatCounter().value;
        if (counter.CheckBeat(now)) RaiseFlag(_audio.CreateEntity(), counter.BeatType);
    }
}

void PatternCounterSystem::Execute() {
    const float now = AudioTime();
    for (AudioEntity& entity : _counters) {
        if (entity.patternCounter().value->CheckBeat(now)) _audio.CreateEntity().isBeatPattern(true);
    }
}

}  // namespace halvane
