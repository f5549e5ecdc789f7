// Reading SVG and PNG files, and writing PNG.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace halvane::engine {

struct ImageFile {
    std::string Name;  // relative to the assets folder
    std::string Content;

    // "sprites/<name>.svg", or else "sprites/<name>.png".
    static std::optional<ImageFile> Find(const Resources& resources, std::string_view name);

    bool IsSvg() const { return Name.ends_with(".svg"); }

    // An SVG is drawn `width` pixels wide, or at its own size for 0. Throws ResourceError when it is malformed.
    std::shared_ptr<Texture> Decode(int width = 0) const;
};

// Makes the folders on the way. Throws std::runtime_error, naming the file, when it cannot be written.
void WritePng(const Texture& picture, const std::filesystem::path& file);

// A smaller copy in which each pixel is the mean of those that it covers.
std::shared_ptr<Texture> Shrink(const Texture& picture, int width, int height);

}  // namespace halvane::engine
