/*
 * Sets up the app's audio sources and the systems that drive them. InitAudioSystem creates the app
 * and game sources, which the mute reaction uses without a check, so it must have run before the
 * flag changes. Requests for sounds arrive as entities with an Audio component, and are played on
 * whatever source they carry. Sources from the pool are tracked by loan entities, which are looked
 * at on every execution until their source falls silent.
 */
#include "app/audio/audio_feature.h"

#include <set>

#include "app/config/game_config.h"
#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "util/assets/assets.h"

namespace halvane {
namespace {

using engine::AudioSource;

void BuildAudioSource(engine::Node& root) {
    root.Add<AudioSource>();
}

// The three templates build the same node, but each has its own name, by which it is looked up.
const engine::TemplateRegistration kAppAudioSource("App Audio Source", BuildAudioSource);
const engine::TemplateRegistration kGameAudioSource("Game Audio Source", BuildAudioSource);
const engine::TemplateRegistration kPooledAudioSource("Pooled Audio Source", BuildAudioSource);

void MuteSources(AudioContext& audio) {
    audio.appAudioSource().Value->SetMuted(audio.isMuted());
    audio.gameAudioSource().Value->SetMuted(audio.isMuted());
}

// An entity without a source is ignored. One with a source but no clip is the way to stop the
// music.
void PlayMusic(AudioEntity& entity) {
    const auto& music = entity.music();
    if (!music.AudioSource) return;
    if (music.AudioClip) {
        music.AudioSource->SetClip(music.AudioClip);
        music.AudioSource->Play();
    } else {
        music.AudioSource->Stop();
    }
}

// A clip sounds at most once a frame.
void PlayRequests(const ecs::EntityList<AudioEntity>& requests) {
    // Lives for one call, so the same clip can sound again at the next. If two requests share a
    // clip, the first one plays with its volume and pitch, and the second is dropped.
    std::set<const engine::AudioClip*> played;
    for (AudioEntity& request : requests) {
        const auto& audio = request.audio();
        // The insert must come last: a request without a source then does not use up its clip, and
        // a later one that has a source is still heard.
        if (!audio.AudioClip || !audio.AudioSource || !played.insert(audio.AudioClip.get()).second) continue;
        audio.AudioSource->PlayOneShot(audio.AudioClip, request.hasVolume() ? request.volume().Value : 1);
        // The pitch is set on the source and not on the single shot, so it is written every time.
        // Without the 1, a request with no Pitch would inherit that of the request before it.
        audio.AudioSource->SetPitch(request.hasPitch() ? request.pitch().Value : 1);
    }
}

void CreatePool(Contexts& contexts) {
    // The factory reads the config whenever it is called, not when the pool is made, so
    // PooledAudioSource must be set by the time a source is built.
    contexts.audio.SetAudioSourcePool(std::make_shared<ObjectPool<Ref<AudioSource>>>([&contexts] {
        const auto& pooled = contexts.config.gameConfig().value->PooledAudioSource;
        AudioSource* source = pooled ? pooled->Instantiate().Get<AudioSource>() : nullptr;
        if (!source) throw std::runtime_error("The game's PooledAudioSource is no template of an audio source");
        return Ref<AudioSource>(source);
    }));
}

// Takes back each pooled source that has stopped playing: its node is switched off, the source is
// pushed to the pool and the loan is destroyed. A loan whose source no longer exists is destroyed
// without a push.
void ReturnSilentSources(AudioContext& audio, const ecs::Group<AudioEntity>& loans) {
    if (loans.IsEmpty() || !audio.hasAudioSourcePool()) return;
    for (AudioEntity& loan : loans.GetEntities()) {
        if (const Ref<AudioSource> source = loan.pooledAudioSource().Value) {
            if (source->IsPlaying()) continue;
            source->GetNode().SetActive(false);
            audio.audioSourcePool().Value->Push(source);
        }
        loan.Destroy();
    }
}

}  // namespace

void InitAudioSystem::Initialize() {
    _contexts.audio.SetAppAudioSource(&Assets::InstantiateRequired<AudioSource>(false, "App Audio Source"));
    _contexts.audio.SetGameAudioSource(&Assets::InstantiateRequired<AudioSource>(false, "Game Audio Source"));
}

AudioFeature::AudioFeature(Contexts& contexts) {
    AudioContext& audio = contexts.audio;
    AddStoredFlag(*this, "MutedUserDataSystem", "Halvane.Audio.Muted", audio, AudioMatcher::Muted(),
                  &AudioContext::isMuted);
    AddReactive("MuteAudioSystem", audio, AudioMatcher::Muted().AddedOrRemoved(), [&] { MuteSources(audio); });
    AddReactive("MusicSystem", audio, AudioMatcher::Music().Added(), PlayMusic);
    AddReactive("PlayAudioSystem", audio, AudioMatcher::Audio().Added(), PlayRequests)
        .Where([&](AudioEntity& request) { return request.hasAudio() && !audio.isMuted(); })
        .OnInitialize([&] { CreatePool(contexts); });
    AddExecute("PushPooledAudioSourceToPoolSystem",
               [&, loans = audio.GetGroup(AudioMatcher::PooledAudioSource())] { ReturnSilentSources(audio, loans); });
}

}  // namespace halvane
