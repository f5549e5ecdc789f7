/*
 * Measures time in samples of the clip and compares it with the sample at which the next beat is
 * due. Initialize works out the periods from the tempo, so a later change of Bpm, BeatScalar or
 * clip does not reach them until it is called again.
 */
#include "app/audio/beat_counters.h"

#include <limits>
#include <stdexcept>

#include "engine/audio/mixer.h"

namespace halvane {

float Tempo::SamplesIn(float seconds) const {
    if (!AudioClip) throw std::logic_error("A beat counter needs an AudioClip");
    return seconds * static_cast<float>(AudioClip->SampleRate);
}

float Tempo::SamplesIn(BeatValue length) const {
    // At 120 Bpm a quarter gives 120 a minute, or 0.5 s: 22,050 samples at 44,100 Hz. None gives
    // 0, and so an endless wait.
    const float perMinute = Bpm * BeatDecimalValues::Values[static_cast<int>(length)];
    if (perMinute == 0) return std::numeric_limits<float>::infinity();
    return SamplesIn(60 / perMinute) * static_cast<float>(BeatScalar);
}

float Tempo::CurrentSample() const {
    return SamplesIn(static_cast<float>(engine::Mixer::Instance().Time()));
}

void BeatCounter::Initialize() {
    _samplePeriod = SamplesIn(BeatValue);
    if (BeatOffset != BeatValue::None) {
        // Earlier by x is the same as later by a period less x: a quarter of 22,050 less a
        // sixteenth of 5,512.5 gives 16,537.5.
        _sampleOffset = NegativeBeatOffset ? _samplePeriod - SamplesIn(BeatOffset) : SamplesIn(BeatOffset);
    } else {
        _sampleOffset *= static_cast<float>(BeatScalar);  // what an earlier start left, if anything
    }
    _nextBeatSample = CurrentSample();
}

bool BeatCounter::CheckBeat(float dspTime) {
    const bool isDue = SamplesIn(dspTime) >= _nextBeatSample + _sampleOffset;
    // Steps from the time the beat was due, not from now, so late frames do not add up to a drift.
    if (isDue) _nextBeatSample += _samplePeriod;
    return isDue;
}

void PatternCounter::Initialize() {
    _samplePeriods.clear();
    for (const BeatValue length : BeatValues) _samplePeriods.push_back(SamplesIn(length));
    _sequenceIndex = 0;
    _nextBeatSample = CurrentSample();
}

bool PatternCounter::CheckBeat(float dspTime) {
    // The check for an empty pattern also protects the index and the remainder below.
    if (_samplePeriods.empty() || SamplesIn(dspTime) < _nextBeatSample) return false;
    // The first beat falls at the start, and each length is the wait after its beat: a quarter and
    // an eighth strike at 0, 22,050, 33,075 and 55,125 samples.
    _nextBeatSample += _samplePeriods[_sequenceIndex];
    _sequenceIndex = (_sequenceIndex + 1) % _samplePeriods.size();
    return true;
}

}  // namespace halvane
