// Named values that a material carries, or that one renderer puts in the place of its material's.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/types.h"

namespace halvane::engine {

// The two that drawing reads.
inline constexpr std::string_view kBaseColorProperty = "_BaseColor";
inline constexpr std::string_view kEmissionColorProperty = "_EmissionColor";

class PropertyBlock {
public:
    using Value = std::variant<int, float, Color, std::vector<Vector4>>;

    void Set(std::string_view name, Value value) { _values.insert_or_assign(std::string(name), std::move(value)); }

    // Nothing when it is not set, or is not a T.
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const auto found = _values.find(name);
        if (found == _values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

private:
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace halvane::engine
