#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace halvane::engine {
namespace {

// Above zero, so that every sound comes to an end.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

// Unlike std::clamp, this turns a NaN into `least`.
float Limit(float value, float least, float most) {
    return std::min(std::max(least, value), most);
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    _volume = Limit(volume, 0, 1);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = Limit(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (clip && IsRunning()) Mixer::Instance().PlayOneShot(*this, std::move(clip), Limit(volumeScale, 0, 1));
}

void AudioSource::Play() {
    if (_clip && IsRunning()) Mixer::Instance().PlayOwnClip(*this);
}

void AudioSource::Stop() {
    Mixer::Instance().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Instance().IsPlaying(*this);
}

}  // namespace halvane::engine
