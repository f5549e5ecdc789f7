// One command of a path's "d" attribute: a letter and its numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvane {

struct SvgCommand {
    char Command = 0;
    std::vector<float> Arguments;

    // Both throw SvgError for a number that does not read.
    static SvgCommand Parse(std::string_view svgPath);
    static std::vector<SvgCommand> ParseAll(std::string_view svgPath);

    // Throws SvgError when there are too few.
    float Argument(std::size_t index) const;
    std::string ToString() const;
};

}  // namespace halvane
