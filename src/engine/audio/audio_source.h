// Plays clips: any number of overlapping one-shots, and one clip of its own that can loop.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

// Sounds have no place in space. A source plays only while it is running, and falls silent when it stops.
class AudioSource : public Behaviour {
public:
    // These act on everything that the source plays, sounds that have begun included. A muted sound runs on unheard.
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // 0 to 1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // the speed of playing: 2 is an octave up
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    // Does nothing without a clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // Starts the source's own clip from its beginning.
    void Play();

    // Both take in the one-shots.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _muted = false;
    bool _looping = false;
};

}  // namespace halvane::engine
