// The shipped sounds, as tools/sound_maker made them.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

// Samples are signed 16-bit values, so dividing by this brings them into the range from -1 to 1.
constexpr double kFullScale = 32768;

// Of the loudest 50 ms, in decibels below full scale.
double Loudness(const AudioClip& clip) {
    // A twentieth of a second: 2205 samples at 44100 Hz.
    const auto window = static_cast<std::size_t>(clip.SampleRate / 20);
    double energy = 0, loudest = 0;
    for (std::size_t index = 0; index < clip.Samples.size(); ++index) {
        energy += std::pow(clip.Samples[index] / kFullScale, 2);
        // Taking off the sample that leaves the window keeps a running sum without adding up each
        // window anew. A clip shorter than the window is still divided by its full length and so
        // measures quieter.
        if (index >= window) energy -= std::pow(clip.Samples[index - window] / kFullScale, 2);
        loudest = std::max(loudest, energy);
    }
    return 10 * std::log10(loudest / static_cast<double>(window));
}

TEST(Sounds, AreShortEvenlyLoudAndNeitherClipNorClick) {
    const test::EngineHarness harness;
    // One known sound locates the folder, and every file in it is then checked.
    const auto folder = Resources::Instance().Find("sounds/Click.wav").value().parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename());
        const auto clip = Resources::Instance().Load<AudioClip>(file.path().stem().string());
        ASSERT_TRUE(clip);
        EXPECT_LT(clip->Length(), 2);
        EXPECT_NEAR(Loudness(*clip), -16, 2.5);

        // A click is a jump: from silence, into silence, or a kink on the way.
        const auto& samples = clip->Samples;
        int peak = 0, kink = 0;
        for (std::size_t index = 2; index < samples.size(); ++index) {
            peak = std::max(peak, std::abs(samples[index]));
            // This is the change in slope: 100, 200, 300 gives 0, but 0, 0, 3000 gives 3000, which
            // is 0.092 of full scale and over the limit.
            kink = std::max(kink, std::abs(samples[index] - 2 * samples[index - 1] + samples[index - 2]));
        }
        EXPECT_LT(peak / kFullScale, 0.8);
        EXPECT_LT(kink / kFullScale, 0.08);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

}  // namespace
}  // namespace halvane::engine
