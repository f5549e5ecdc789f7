// A video in the assets: Theora in an Ogg file. Its sound, if it has any, is not played.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace halvane::engine {

class Resources;

// Only the file's whereabouts; it is read and checked off the main thread, when it is played.
struct VideoClip {
    std::filesystem::path File;

    // "videos/<name>.ogv".
    static std::shared_ptr<const VideoClip> LoadResource(const Resources& resources, std::string_view name);
};

}  // namespace halvane::engine
