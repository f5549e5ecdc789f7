/*
 * Reads the matching files that lie directly in one folder of the assets into inputs named by
 * their path from the assets' root.
 */
#include <algorithm>

#include "engine/resources/resources.h"
#include "target.h"

namespace halvane::fuzzer {

std::vector<Input> ShippedFiles(std::string_view folder, std::string_view ending) {
    const std::filesystem::path assets = BELVEX_ASSETS_FOLDER;
    const engine::Resources resources({assets});
    std::vector<Input> files;
    for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
        const std::string name = entry.path().lexically_relative(assets);
        if (name.ends_with(ending)) files.push_back({name, resources.ReadFile(name).value()});
    }
    // A directory iterator gives its entries in no fixed order.
    std::ranges::sort(files, {}, &Input::Name);
    return files;
}

}  // namespace halvane::fuzzer
