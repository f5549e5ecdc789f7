// Asking for sounds. Each call returns the request, which may be given a Volume and a Pitch in the same frame.
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "engine/audio/audio_clip.h"

namespace halvane {

namespace engine {
class AudioSource;
}

inline namespace AppAudioContextExtenstion {
// For the user interface.
AudioEntity& CreateAppAudio(AudioContext& context, std::shared_ptr<const engine::AudioClip> audioClip);
}  // namespace AppAudioContextExtenstion

inline namespace GameAudioContextExtenstion {
// For levels, currency and the hosted game.
AudioEntity& CreateGameAudio(AudioContext& context, std::shared_ptr<const engine::AudioClip> audioClip);
}  // namespace GameAudioContextExtenstion

inline namespace PooledAudioContextExtenstion {
// On a source of its own, which returns to the pool when it falls silent. Needs an active game.
AudioEntity& CreatePooledAudio(AudioContext& context, std::shared_ptr<const engine::AudioClip> audioClip);
AudioEntity& CreatePooledAudio(AudioContext& context, std::shared_ptr<const engine::AudioClip> audioClip,
                               engine::AudioSource*& audioSource);
}  // namespace PooledAudioContextExtenstion

}  // namespace halvane
