// Resizes a texture in place, with the rows of the result shared out among threads.
#pragma once

#include "engine/render/texture.h"

namespace halvane::TextureScaler {

// Each returns when the texture holds the result. An empty texture, or a new size of zero or less, throws
// std::invalid_argument and leaves the texture as it was.
void Point(engine::Texture& texture, int newWidth, int newHeight);
void Bilinear(engine::Texture& texture, int newWidth, int newHeight);

// On at most that many threads, of which the caller's is one.
void ThreadedScale(engine::Texture& texture, int newWidth, int newHeight, bool useBilinear, int processors);

}  // namespace halvane::TextureScaler
