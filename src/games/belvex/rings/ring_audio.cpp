/*
 * Turns the amount gathered in BelvexRingSound into single sounds, and keeps the audio source for
 * CreateRingAudio. A change of the amount triggers PlayRingSound unless the entity has a timer; a
 * sound sets such a timer, and the amount returns to 0. OnInitialize must have run before
 * CreateRingAudio, which reads the source made there.
 */
#include "games/belvex/rings/ring_audio.h"

#include "app/audio/audio_requests.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "games/belvex/config/belvex_config.h"

namespace halvane::belvex {
namespace {

constexpr int kQuietestRingSound = 10;
constexpr float kSecondsBetweenRingSounds = 0.05f;

const engine::TemplateRegistration kRingAudioSource("RingAudioSource",
                                                    [](engine::Node& root) { root.Add<engine::AudioSource>(); });

// Plays what has built up in BelvexRingSound, and empties it.
void PlayRingSound(Contexts& contexts) {
    GameContext& game = contexts.game;
    if (const int amount = game.belvexRingSound().Value; amount > kQuietestRingSound) {
        // An amount of 100 gives 0.2, hence a volume of 0.2 and a pitch of 1.2. The pitch rises no
        // further, the volume up to 0.5 at 250.
        const float strength = static_cast<float>(amount) / 500;
        AudioEntity& sound = CreateGameAudio(contexts.audio, contexts.config.belvex().RingSound);
        sound.AddVolume(std::min(strength, 0.5f));
        sound.AddPitch(1 + std::min(strength, 0.2f));
        // While the timer lasts, the filter in RingFeature passes over the entity, so that further
        // amounts can build up.
        game.belvexRingSoundEntity()->AddBelvexTimer(kSecondsBetweenRingSounds);
    }
    game.ReplaceBelvexRingSound(0);
}

}  // namespace

AudioEntity& CreateRingAudio(AudioContext& context, AudioClipPtr audioClip) {
    AudioEntity& request = context.CreateEntity();
    request.AddAudio(std::move(audioClip), context.ringAudioSource().Value);
    return request;
}

RingFeature::RingFeature(Contexts& contexts) {
    AudioContext& audio = contexts.audio;
    AddReactive("RingSoundSystem", contexts.game, GameMatcher::BelvexRingSound().Added(),
                [&] { PlayRingSound(contexts); })
        .Where([](GameEntity& entity) { return entity.hasBelvexRingSound() && !entity.hasBelvexTimer(); })
        .OnInitialize([&] {
            contexts.game.ReplaceBelvexRingSound(0);
            audio.ReplaceRingAudioSource(&Assets::InstantiateRequired<engine::AudioSource>(false, "RingAudioSource"));
        })
        .OnTearDown([&] { audio.ringAudioSource().Value->GetNode().Destroy(); });
}

}  // namespace halvane::belvex
