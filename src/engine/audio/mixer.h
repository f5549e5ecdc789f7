// Keeps every sound that is playing, and the audio clock.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace halvane::engine {

class AudioOutput;
class AudioSource;
struct AudioClip;

// It starts without an output, and then plays in silence on the frames' time: sounds last as long as they would.
class Mixer : public Service<Mixer> {
public:
    using Observer = std::function<void(const AudioSource& source, const AudioClip& clip, float gain)>;

    Mixer();
    ~Mixer();

    // Opens the speakers on another thread, so that no frame waits for them. Without any it stays silent.
    void OpenDevice();
    // Sends the mix to Render instead: that many seconds of it, at AudioOutput::kLoopbackRate in one channel.
    void OpenLoopback();
    std::vector<float> Render(float seconds);

    // Hears of each sound as it begins, at the end of the frame that asked for it.
    void SetObserver(Observer observer) { _observer = std::move(observer); }

    // The audio clock, in seconds. It ignores the time scale, and stands still while the app is paused.
    double Time() const { return _time; }

    // For the engine's loop.
    void Update(float elapsed);
    void SetPaused(bool paused);

private:
    friend class AudioSource;
    struct Voice;

    void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void PlayOwnClip(AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void TakeOpenedDevice();
    void Sound(Voice& voice);

    std::future<std::unique_ptr<AudioOutput>> _opening;
    std::unique_ptr<AudioOutput> _output;
    std::vector<Voice> _voices;
    Observer _observer;
    double _time = 0;
    bool _paused = false;
};

}  // namespace halvane::engine
