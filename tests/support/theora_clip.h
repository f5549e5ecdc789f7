// Makes small videos, so that none has to be kept in the repository.
#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace halvane::test {

struct ClipRecipe {
    int Width = 40;  // need not be a multiple of 16
    int Height = 24;
    int Frames = 10;
    int FramesPerSecond = 10;
    // y runs from the top down.
    std::function<engine::Pixel(int frame, int x, int y)> Paint = [](int, int, int) { return engine::Pixel{}; };
};

// The bytes of an Ogg file, with a page for each frame.
std::string EncodeTheoraClip(const ClipRecipe& recipe);

}  // namespace halvane::test
