#include "engine/audio/audio_output.h"

#include <cstdlib>
#include <span>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"

namespace halvane::engine {
namespace {

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA has no switch in the environment. OpenAL loads it only on demand, so we reach it the same way.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaError);
    }
    dlclose(library);
}

}  // namespace

AudioChannel::~AudioChannel() {
    if (_source) alDeleteSources(1, &_source);
    if (_buffer) alDeleteBuffers(1, &_buffer);
}

void AudioChannel::Play(float gain, float pitch, bool loops) {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    alSourcei(_source, AL_LOOPING, loops);
    if (StateOf(_source) == AL_INITIAL) alSourcePlay(_source);
}

bool AudioChannel::HasEnded() const {
    return StateOf(_source) == AL_STOPPED;
}

struct AudioOutput::Device {
    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;

    explicit Device(ALCdevice* handle) : Handle(handle) {}
    ~Device() {
        if (Context) {
            if (alcGetCurrentContext() == Context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Handle) alcCloseDevice(Handle);
    }
};

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}
AudioOutput::~AudioOutput() = default;

void AudioOutput::SilenceDrivers() {
    // A value that is already there stays: someone is looking for a fault.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("PIPEWIRE_DEBUG", "0", 0);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    SilenceAlsa();
    // Our sounds have no direction, so the filters for headphones would only colour them. Nor have they any
    // effects, for which each of the device's voices would keep room.
    return Start(std::make_unique<Device>(alcOpenDevice(nullptr)),
                 {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    SilenceDrivers();
    return Start(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

std::unique_ptr<AudioOutput> AudioOutput::Start(std::unique_ptr<Device> device, std::vector<int> attributes) {
    if (!device->Handle) return nullptr;
    // Many rings may land at once; the limiter keeps their sum from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    device->Context = alcCreateContext(device->Handle, attributes.data());
    if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

std::unique_ptr<AudioChannel> AudioOutput::OpenChannel(const AudioClip& clip) {
    std::unique_ptr<AudioChannel> channel(new AudioChannel);
    alGetError();
    // Clips are short, so each channel takes a copy and the device needs no cache.
    alGenBuffers(1, &channel->_buffer);
    alBufferData(channel->_buffer, clip.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples.data(),
                 static_cast<ALsizei>(std::span(clip.Samples).size_bytes()), clip.SampleRate);
    alGenSources(1, &channel->_source);
    alSourcei(channel->_source, AL_BUFFER, static_cast<ALint>(channel->_buffer));
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return channel;
}

void AudioOutput::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->Handle);
}

std::vector<float> AudioOutput::Render(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(_device->Handle, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace halvane::engine
