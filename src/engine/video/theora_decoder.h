// Turns a Theora file into pictures, one after another. It may be used on any one thread.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace halvane::engine {

struct VideoFrame {
    double Time = 0;  // seconds from the start of the clip
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;  // from the top row down
};

// The constructor and NextFrame throw std::runtime_error with the reason.
class TheoraDecoder {
public:
    // Reads and checks the whole file, so that one that is damaged or cut short gives no picture at all.
    explicit TheoraDecoder(const std::filesystem::path& file);
    ~TheoraDecoder();

    double Duration() const;  // seconds
    // The next picture that differs from the last; nothing after the end.
    std::optional<VideoFrame> NextFrame();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace halvane::engine
