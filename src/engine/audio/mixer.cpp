#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"

namespace halvane::engine {

struct Mixer::Voice {
    Ref<AudioSource> Source;
    std::shared_ptr<const AudioClip> Clip;
    float VolumeScale = 1;
    bool IsOneShot = true;
    bool HasBegun = false;
    double Position = 0;                    // seconds of the clip
    std::unique_ptr<AudioChannel> Channel;  // null while nothing can be heard

    float Gain() const { return Source->IsMuted() ? 0 : Source->Volume() * VolumeScale; }
    bool Loops() const { return !IsOneShot && Source->IsLooping(); }
    // The speakers run on a clock of their own, and must not be cut off by ours.
    bool HasEnded() const { return Channel ? Channel->HasEnded() : !Loops() && Position >= Clip->Length(); }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    AudioOutput::SilenceDrivers();
    _opening = std::async(std::launch::async, [] {
        auto output = AudioOutput::OpenDevice();
        if (!output) LogInfo("No sound device; going on in silence");
        return output;
    });
}

void Mixer::OpenLoopback() {
    _voices.clear();
    _output = AudioOutput::OpenLoopback();
}

std::vector<float> Mixer::Render(float seconds) {
    return _output ? _output->Render(seconds) : std::vector<float>();
}

void Mixer::Update(float elapsed) {
    if (_paused) return;
    _time += elapsed;
    TakeOpenedDevice();

    std::erase_if(_voices, [](const Voice& voice) { return !voice.Source; });
    for (Voice& voice : _voices) {
        if (voice.HasBegun) voice.Position += elapsed * voice.Source->Pitch();
        Sound(voice);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
}

void Mixer::SetPaused(bool paused) {
    _paused = paused;
    TakeOpenedDevice();
    if (_output) _output->SetPaused(paused);
}

void Mixer::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    _voices.push_back({.Source = &source, .Clip = std::move(clip), .VolumeScale = volumeScale});
}

void Mixer::PlayOwnClip(AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& voice) { return voice.Source.Get() == &source && !voice.IsOneShot; });
    _voices.push_back({.Source = &source, .Clip = source.Clip(), .IsOneShot = false});
}

void Mixer::Stop(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& voice) { return voice.Source.Get() == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.Source.Get() == &source; });
}

void Mixer::TakeOpenedDevice() {
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _output = _opening.get();
    }
}

// Sounds begin here rather than when they are asked for, so that a pitch set later in the frame holds from the start.
void Mixer::Sound(Voice& voice) {
    const bool begins = !std::exchange(voice.HasBegun, true);
    if (begins && _observer) _observer(*voice.Source, *voice.Clip, voice.Gain());

    // A one-shot that began before the device was open is not worth hearing late; music is.
    if (_output && !voice.Channel && (begins || voice.Loops())) voice.Channel = _output->OpenChannel(*voice.Clip);
    if (voice.Channel) voice.Channel->Play(voice.Gain(), voice.Source->Pitch(), voice.Loops());
}

}  // namespace halvane::engine
