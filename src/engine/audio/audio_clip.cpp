/*
 * Decodes a WAV resource in memory into a shared clip, giving null when ReadFile yields nothing
 * and throwing ResourceError when the content does not fit.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>
#include <fmt/core.h>

#include "engine/resources/resources.h"

namespace halvane::engine {

std::shared_ptr<const AudioClip> AudioClip::LoadResource(const Resources& resources, std::string_view name) {
    const std::string file = fmt::format("sounds/{}.wav", name);
    const auto content = resources.ReadFile(file);
    if (!content) return nullptr;

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(content->data(), static_cast<int>(content->size()));
    // SDL_TRUE has SDL close the stream, also on failure.
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &bytes, &size)) throw ResourceError(file, SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) {
        throw ResourceError(file, "it must hold 16-bit samples in one or two channels");
    }

    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // The size is in bytes: 8 of them make 4 samples, 2 for each of two channels. They are copied
    // before owner frees the buffer.
    return std::make_shared<AudioClip>(
        AudioClip{std::string(name), format.freq, format.channels, {samples, samples + size / sizeof *samples}});
}

}  // namespace halvane::engine
