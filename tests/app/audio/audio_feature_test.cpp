/*
 * Runs the audio systems on an engine harness and checks what was heard. A test creates audio
 * entities in the contexts, lets RunFrame carry them through the systems, and then looks at the
 * sound log, the sources or the stored preferences. Initialize is left to the tests, since some
 * have a preference or a config to set first.
 */
#include "app/audio/audio_feature.h"

#include <gmock/gmock.h>

#include "app/audio/audio_requests.h"
#include "app/config/game_config.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "support/engine_harness.h"
#include "support/sound_log.h"

namespace halvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The harness is a base class, so it is up before the contexts and systems and outlives them.
class AudioFeatureTest : public testing::Test, public test::EngineHarness {
protected:
    AudioFeatureTest() {
        _systems.Add<InitAudioSystem>(_contexts);
        _systems.Add<AudioFeature>(_contexts);
        _systems.Add<AudioCleanupSystems>(_contexts);
    }

    static AudioClipPtr Clip(const char* name) { return engine::Resources::Instance().Load<engine::AudioClip>(name); }

    void RunFrame() {
        _systems.Execute();
        _systems.Cleanup();
        Step();
    }

    Contexts _contexts;
    // Refers into _contexts, so it has to be declared after it.
    AudioContext& _audio = _contexts.audio;
    ecs::Feature _systems;
    test::SoundLog _heard;
};

// Star is requested twice in the first frame but heard once, with the first request's source,
// volume of 0.3 and pitch of 1.2; the request without a clip adds no sound. Star is heard again in
// the second frame, so the limit does not outlast a frame.
TEST_F(AudioFeatureTest, PlaysEachClipOnceAFrameAsItsFirstRequestAsks) {
    _systems.Initialize();
    AudioEntity& first = CreateGameAudio(_audio, Clip("Star"));
    first.AddVolume(0.3f);
    first.AddPitch(1.2f);
    CreateAppAudio(_audio, Clip("Star"));
    CreateAppAudio(_audio, nullptr);
    CreateAppAudio(_audio, Clip("Click"));
    RunFrame();
    CreateGameAudio(_audio, Clip("Star"));
    RunFrame();
    EXPECT_THAT(_heard.Sounds(), ElementsAre(FieldsAre("Star", "Game Audio Source", 0.3f, 1.2f),
                                             FieldsAre("Click", "App Audio Source", 1, 1),
                                             FieldsAre("Star", "Game Audio Source", 1, 1)));
}

TEST_F(AudioFeatureTest, MutingIsRestoredDropsRequestsAndIsStored) {
    auto& preferences = engine::Preferences::Instance();
    // Set before Initialize, so that the mute comes from the stored value.
    preferences.SetInt("Halvane.Audio.Muted", 1);
    _systems.Initialize();
    CreateAppAudio(_audio, Clip("Click"));
    RunFrame();
    EXPECT_TRUE(_audio.appAudioSource().Value->IsMuted() && _audio.gameAudioSource().Value->IsMuted());

    _audio.isMuted(false);
    RunFrame();
    EXPECT_FALSE(_audio.appAudioSource().Value->IsMuted() || _audio.gameAudioSource().Value->IsMuted());
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(preferences.GetInt("Halvane.Audio.Muted", -1), 0);
    // The click requested while muted is not made up for after unmuting.
    EXPECT_THAT(_heard.Clips(), testing::IsEmpty());
}

TEST_F(AudioFeatureTest, MusicPlaysUntilItsClipIsTakenAway) {
    _systems.Initialize();
    const auto source = _audio.gameAudioSource().Value;
    _audio.SetMusic(Clip("Victory"), source);
    RunFrame();
    EXPECT_TRUE(source->IsPlaying());
    _audio.ReplaceMusic(nullptr, source);
    RunFrame();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFeatureTest, APooledSourceIsLentAgainOnlyOnceItIsSilent) {
    auto config = std::make_shared<IGameConfig>();
    config->PooledAudioSource = engine::Resources::Instance().Load<engine::Template>("Pooled Audio Source");
    _contexts.config.SetGameConfig(config);
    _systems.Initialize();

    engine::AudioSource *first = nullptr, *second = nullptr, *third = nullptr;
    CreatePooledAudio(_audio, Clip("Tick"), first);
    RunFrame();
    CreatePooledAudio(_audio, Clip("Victory"), second);
    // Victory was requested one frame after Tick and needs a second source. Twenty frames on,
    // Tick's source is idle, and Coin gets that one back.
    for (int frame = 0; frame < 20; ++frame) RunFrame();
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->GetNode().IsActive());

    CreatePooledAudio(_audio, Clip("Coin"), third);
    RunFrame();
    EXPECT_EQ(third, first);
    EXPECT_THAT(_heard.Clips(), ElementsAre("Tick", "Victory", "Coin"));
}

}  // namespace
}  // namespace halvane
