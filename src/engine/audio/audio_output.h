// Where the mixer's sounds go: the speakers or a loopback device, through OpenAL.
#pragma once

#include <memory>
#include <vector>

namespace halvane::engine {

struct AudioClip;

// One clip on its way to the output, which it must not outlive. Destroying it stops the sound.
class AudioChannel {
public:
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // The first call starts the sound, later ones adjust it.
    void Play(float gain, float pitch, bool loops);
    bool HasEnded() const;

private:
    friend class AudioOutput;

    AudioChannel() = default;

    unsigned _buffer = 0;
    unsigned _source = 0;
};

// One at a time in a process.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    // Keeps the sound drivers from writing to stderr. It changes the environment, so call it on the main thread.
    static void SilenceDrivers();
    // Both give null when there is no such device. Opening the speakers can take long; any thread may do it.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();

    ~AudioOutput();

    // Null when the device has no channel left.
    std::unique_ptr<AudioChannel> OpenChannel(const AudioClip& clip);
    // A paused device uses no processor time.
    void SetPaused(bool paused);
    // For a loopback device only.
    std::vector<float> Render(float seconds);

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);
    static std::unique_ptr<AudioOutput> Start(std::unique_ptr<Device> device, std::vector<int> attributes);

    std::unique_ptr<Device> _device;
};

}  // namespace halvane::engine
