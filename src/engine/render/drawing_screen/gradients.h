// Gradients: which ids name one that paints, and the properties of their own.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace halvane::engine::drawing_screen {

// The stops of each gradient by its id, so that a paint can be checked before its gradient is read.
class GradientTable {
public:
    GradientTable() = default;
    // Walks the groups of `root`, counting each element, stops among them, and refusing too many or too deep a tree.
    explicit GradientTable(pugi::xml_node root);

    // Whether `id` names a gradient with a stop: one that is missing or has none paints nothing.
    bool Paints(std::string_view id) const;

private:
    void Find(pugi::xml_node element, int depth);

    std::map<std::string, std::ptrdiff_t, std::less<>> _stops;
    int _elements = 0;
};

// What the rasteriser is given of one of a gradient's own properties, or nothing for one that is not its business.
std::optional<std::string> ReadGradientProperty(std::string_view name, std::string_view value);

}  // namespace halvane::engine::drawing_screen
