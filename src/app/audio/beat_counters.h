// Counters that turn the audio clock into beats. Initialize one before its first CheckBeat.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace halvane {

// A note length.
enum class BeatValue {
    None,
    SixteenthBeat,
    SixteenthDottedBeat,
    EighthBeat,
    EighthDottedBeat,
    QuarterBeat,
    QuarterDottedBeat,
    HalfBeat,
    HalfDottedBeat,
    WholeBeat,
    WholeDottedBeat,
};

struct BeatDecimalValues {
    static constexpr float DottedBeatModifier = 1.5f;
    // Beats per quarter note, by BeatValue.
    // clang-format off
    static constexpr float Values[] = {
        0,
        4,     4 / DottedBeatModifier,
        2,     2 / DottedBeatModifier,
        1,     1 / DottedBeatModifier,
        0.5f,  0.5f / DottedBeatModifier,
        0.25f, 0.25f / DottedBeatModifier,
    };
    // clang-format on
};

// Which flag a BeatCounter raises.
enum class BeatType { OffBeat, OnBeat, UpBeat, DownBeat };

// What both counters share. They count in samples of the clip.
class Tempo {
public:
    std::shared_ptr<const engine::AudioClip> AudioClip;
    float Bpm = 120;     // quarter notes a minute
    int BeatScalar = 1;  // stretches every note length

protected:
    float SamplesIn(float seconds) const;
    float SamplesIn(BeatValue length) const;
    float CurrentSample() const;
};

// Fires at one note length.
class BeatCounter : public Tempo {
public:
    halvane::BeatType BeatType = halvane::BeatType::OnBeat;
    halvane::BeatValue BeatValue = halvane::BeatValue::QuarterBeat;
    halvane::BeatValue BeatOffset = halvane::BeatValue::None;  // shifts the beats later
    bool NegativeBeatOffset = false;                           // shifts them earlier instead

    // Starts counting at the present audio time.
    void Initialize();
    // True when a beat is due. Each call takes one beat, so after a long frame the counter catches up beat by beat.
    bool CheckBeat(float dspTime);

private:
    float _samplePeriod = 0;
    float _sampleOffset = 0;
    float _nextBeatSample = 0;
};

// Fires along a repeating sequence of note lengths; never, when that is empty.
class PatternCounter : public Tempo {
public:
    std::vector<BeatValue> BeatValues;

    void Initialize();
    bool CheckBeat(float dspTime);

private:
    std::vector<float> _samplePeriods;
    std::size_t _sequenceIndex = 0;
    float _nextBeatSample = 0;
};

}  // namespace halvane
