// The values that the preference file can hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace halvane::engine {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace halvane::engine
