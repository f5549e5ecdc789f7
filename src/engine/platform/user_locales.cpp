#include "engine/platform/user_locales.h"

#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace halvane::engine {
namespace {

// "de_AT.UTF-8@euro" is {"de", "AT"}.
Locale ParseLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return {std::string(name), ""};
    return {std::string(name.substr(0, underscore)), std::string(name.substr(underscore + 1))};
}

// Empty when it is not set: gettext takes an empty variable for a missing one.
std::string_view VariableValue(const EnvironmentLookup& variable, const char* name) {
    const char* value = variable(name);
    return value ? value : "";
}

}  // namespace

std::vector<Locale> UserLocales(const EnvironmentLookup& variable) {
    std::string_view locale = "C";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = VariableValue(variable, name); !value.empty()) {
            locale = value;
            break;
        }
    }

    std::vector<Locale> locales;
    if (const Locale own = ParseLocale(locale); own.Language != "C" && own.Language != "POSIX") {
        for (const std::string_view entry : Split(VariableValue(variable, "LANGUAGE"), ':')) {
            if (!entry.empty()) locales.push_back(ParseLocale(entry));
        }
    }
    locales.push_back(ParseLocale(locale));
    return locales;
}

Locale UserPlace(const EnvironmentLookup& variable) {
    // Scripts set LC_ALL=C for steady output, which says nothing of where they run. A country is two letters, as the
    // device takes it: "es_419" names no single country.
    if (Locale all = ParseLocale(VariableValue(variable, "LC_ALL")); all.Country.size() == 2) return all;
    return ParseLocale(VariableValue(variable, "LANG"));
}

}  // namespace halvane::engine
