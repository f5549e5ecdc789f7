#include "engine/platform/user_locales.h"

#include <ranges>
#include <string_view>

namespace halvane::engine {
namespace {

// "de_AT.UTF-8@euro" is {"de", "AT"}.
Locale Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return {std::string(name), ""};
    return {std::string(name.substr(0, underscore)), std::string(name.substr(underscore + 1))};
}

// Set and not empty, as gettext counts them.
std::string_view Value(const EnvironmentLookup& variable, const char* name) {
    const char* value = variable(name);
    return value ? value : "";
}

}  // namespace

std::vector<Locale> UserLocales(const EnvironmentLookup& variable) {
    std::string_view locale = "C";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = Value(variable, name); !value.empty()) {
            locale = value;
            break;
        }
    }

    std::vector<Locale> locales;
    if (const Locale own = Parse(locale); own.Language != "C" && own.Language != "POSIX") {
        for (const auto entry : std::views::split(Value(variable, "LANGUAGE"), ':')) {
            if (!entry.empty()) locales.push_back(Parse(std::string_view(entry.begin(), entry.end())));
        }
    }
    locales.push_back(Parse(locale));
    return locales;
}

}  // namespace halvane::engine
