/*
 * Looks a clip up by name and keeps just its path, or gives null when no file is found.
 */
#include "engine/video/video_clip.h"

#include <fmt/core.h>

#include "engine/resources/resources.h"

namespace halvane::engine {

std::shared_ptr<const VideoClip> VideoClip::LoadResource(const Resources& resources, std::string_view name) {
    const auto file = resources.Find(fmt::format("videos/{}.ogv", name));
    return file ? std::make_shared<VideoClip>(VideoClip{*file}) : nullptr;
}

}  // namespace halvane::engine
