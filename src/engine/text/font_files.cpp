#include "engine/text/font_files.h"

#include "engine/resources/resources.h"

namespace halvane::engine {

std::optional<std::filesystem::path> FindFontFile(const Resources& resources, std::string_view name) {
    const std::string file = std::string(name) + ".ttf";
    if (auto path = resources.Find("fonts/" + file)) return path;

    // Going through the listing keeps a name from leading out of the folder.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/fonts/truetype/quicksand", error)) {
        if (entry.path().filename() == file) return entry.path();
    }
    return std::nullopt;
}

}  // namespace halvane::engine
