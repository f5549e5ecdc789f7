// Collects the sounds that begin while it lives. Make it after the harness, and anew after a restart.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/node.h"

namespace halvane::test {

struct PlayedSound {
    std::string Clip;
    std::string Source;  // the name of its node
    float Volume;        // 0 when muted
    float Pitch;
};

class SoundLog : private Trackable {
public:
    SoundLog() {
        engine::Mixer::Instance().SetObserver(
            Bind([this](const engine::AudioSource& source, const engine::AudioClip& clip, float gain) {
                _sounds.push_back({clip.Name, source.GetNode().Name(), gain, source.Pitch()});
            }));
    }

    const std::vector<PlayedSound>& Sounds() const { return _sounds; }

    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const PlayedSound& sound : _sounds) clips.push_back(sound.Clip);
        return clips;
    }

    void Clear() { _sounds.clear(); }

private:
    std::vector<PlayedSound> _sounds;
};

}  // namespace halvane::test
