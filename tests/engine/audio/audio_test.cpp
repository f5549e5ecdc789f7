/*
 * Plays generated sine tones through audio sources and checks what the mixer makes of them. With a
 * loopback output the mix is rendered to memory, and the strength of single frequencies in it
 * shows volume, pitch and muting. Without any output only the duration of sounds and the notes in
 * a sound log can be checked. The remaining tests cover a broken sound file and a machine without
 * a device.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"
#include "support/sound_log.h"

namespace halvane::engine {
namespace {

// One second of a sine wave.
std::shared_ptr<const AudioClip> Tone(double frequency) {
    auto clip = std::make_shared<AudioClip>(AudioClip{.Name = "Tone"});
    for (int index = 0; index < clip->SampleRate; ++index) {
        const double phase = 2 * std::numbers::pi * frequency * index / clip->SampleRate;
        // The peak of 8000 is about a quarter of the 16-bit range, so two tones together stay far
        // from clipping.
        clip->Samples.push_back(static_cast<std::int16_t>(8000 * std::sin(phase)));
    }
    return clip;
}

// The amplitude of one frequency in a stretch of the mix.
double Strength(const std::vector<float>& mix, double frequency) {
    double real = 0, imaginary = 0;
    for (std::size_t index = 0; index < mix.size(); ++index) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(index) / AudioOutput::kLoopbackRate;
        real += mix[index] * std::cos(phase);
        imaginary += mix[index] * std::sin(phase);
    }
    // This is a single Fourier term: a sine of amplitude A sums to A times half the sample count,
    // so doubling and dividing by the count gives A back, whatever its phase. Other tones cancel
    // out if they complete whole cycles, as 400 Hz does 40 times in 0.1 seconds.
    return 2 * std::hypot(real, imaginary) / static_cast<double>(mix.size());
}

class AudioTest : public testing::Test, public test::EngineHarness {
protected:
    // Steps the engine before rendering, so that changes made to the source can reach the mix.
    std::vector<float> Listen() {
        Step();
        Mixer::Instance().Render(0.05f);  // lets changes of volume fade in
        return Mixer::Instance().Render(0.1f);
    }

    AudioSource& _source = Scene::Instance().CreateNode("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, TheMixFollowsVolumePitchAndMute) {
    Mixer::Instance().OpenLoopback();
    _source.PlayOneShot(Tone(400));
    _source.PlayOneShot(Tone(1000), 0.5f);
    auto mix = Listen();
    const double full = Strength(mix, 400);
    // Guards the ratios below, which would mean nothing if the reference were silence.
    EXPECT_GT(full, 0.1);
    EXPECT_NEAR(Strength(mix, 1000) / full, 0.5, 0.02);

    _source.SetMuted(true);
    EXPECT_LT(Strength(Listen(), 400), 0.001);

    _source.SetMuted(false);
    _source.SetVolume(0.5f);
    _source.SetPitch(1.5f);
    mix = Listen();
    // At pitch 1.5 the 400 Hz tone is heard at 600, with half the reference strength, and nothing
    // stays at 400.
    EXPECT_NEAR(Strength(mix, 600) / full, 0.5, 0.02);
    EXPECT_LT(Strength(mix, 400), 0.001);

    // At this pitch half a second uses up 0.75 seconds of the clip, more than is left of the
    // one-second tones.
    Mixer::Instance().Render(0.5f);
    Step();
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioTest, WithoutAnOutputSoundsLastAsLongAsTheyWould) {
    const test::SoundLog log;
    // Sounds run on real time, so a stopped game clock must not hold them.
    Clock::Instance().SetTimeScale(0);
    _source.PlayOneShot(Tone(400), 0.3f);
    // Double pitch halves the one-second tone to 0.5 seconds, so it still plays at 0.45 and has
    // ended at 0.55.
    _source.SetPitch(2);
    Advance(0.45f);
    EXPECT_TRUE(_source.IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_NEAR(Mixer::Instance().Time(), 0.55, 1e-4);
    EXPECT_THAT(log.Sounds(), testing::ElementsAre(testing::FieldsAre("Tone", "Speaker", 0.3f, 2)));

    _source.SetClip(Tone(400));
    _source.SetLooping(true);
    _source.Play();
    // Six times the length of one round at this pitch, so only looping can keep it playing.
    Advance(3);
    EXPECT_TRUE(_source.IsPlaying());
    _source.GetNode().SetActive(false);
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioTest, AMalformedClipIsAnErrorThatNamesIt) {
    WriteAsset("sounds/Noise.wav", "RIFF and nothing more");
    EXPECT_THAT([] { Resources::Instance().Load<AudioClip>("Noise"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("sounds/Noise.wav")));
    // A missing file gives an empty result, whereas a malformed one throws.
    EXPECT_FALSE(Resources::Instance().Load<AudioClip>("Absent"));
}

// In a process of its own, because the drivers are chosen once.
TEST(AudioDeathTest, NoDeviceCostsOneLineInTheLogAndNothingOnStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openMissingDevice = [] {
        // The variables must be set before the mixer opens its device, as they steer the choice of
        // driver.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const test::LogCapture log;
        Mixer().OpenDevice();
        // The exit code carries the number of log lines to the parent process, which expects 1.
        // Leaving with _Exit skips destructors and exit handlers, so they can't write to stderr.
        std::_Exit(static_cast<int>(log.Lines().size()));
    };
    EXPECT_EXIT(openMissingDevice(), testing::ExitedWithCode(1), "^$");
}

}  // namespace
}  // namespace halvane::engine
