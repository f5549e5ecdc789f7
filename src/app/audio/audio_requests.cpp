/*
 * Turns a wish for a sound into an entity that PlayRequests picks up. App and game sounds share
 * one source each, while a pooled sound borrows one and makes a second entity to record the loan.
 */
#include "app/audio/audio_requests.h"

#include "contexts/contexts.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace halvane {
namespace {

AudioEntity& CreateAudio(AudioContext& context, AudioClipPtr clip, Ref<engine::AudioSource> source) {
    AudioEntity& request = context.CreateEntity();
    request.AddAudio(std::move(clip), std::move(source));
    return request;
}

}  // namespace

// Before the sources exist a request is made all the same, and stays unheard.

AudioEntity& AppAudioContextExtenstion::CreateAppAudio(AudioContext& context, AudioClipPtr audioClip) {
    return CreateAudio(context, std::move(audioClip),
                       context.hasAppAudioSource() ? context.appAudioSource().Value : nullptr);
}

AudioEntity& GameAudioContextExtenstion::CreateGameAudio(AudioContext& context, AudioClipPtr audioClip) {
    return CreateAudio(context, std::move(audioClip),
                       context.hasGameAudioSource() ? context.gameAudioSource().Value : nullptr);
}

AudioEntity& PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context, AudioClipPtr audioClip) {
    engine::AudioSource* unused = nullptr;
    return CreatePooledAudio(context, std::move(audioClip), unused);
}

AudioEntity& PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context, AudioClipPtr audioClip,
                                                             engine::AudioSource*& audioSource) {
    // Unlike the other two kinds, this needs its pool to exist already; CreatePool makes it when
    // the audio feature initialises.
    const Ref<engine::AudioSource> source = context.audioSourcePool().Value->Get();
    // Undoes the SetActive(false) with which ReturnSilentSources put the source away.
    source->GetNode().SetActive(true);
    // The loan is separate from the request, so it can last until the source is silent, whatever
    // becomes of the request.
    context.CreateEntity().AddPooledAudioSource(source);
    // The pointer is the caller's only while the sound lasts: once returned, the same source may
    // be lent to another request.
    audioSource = source.Get();
    return CreateAudio(context, std::move(audioClip), source);
}

}  // namespace halvane
