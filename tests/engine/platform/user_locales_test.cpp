/*
 * Checks which locales UserLocales lists for a given set of environment variables, and in what
 * order. Each case holds its variables in a map and passes a lookup over that map instead of
 * changing the process's own environment. Describe flattens the resulting list, so that order and
 * content are compared as one string.
 */
#include "engine/platform/user_locales.h"

#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace halvane::engine {
namespace {

// "de_AT, fr", to compare lists at a glance.
std::string Describe(const std::vector<Locale>& locales) {
    std::vector<std::string> names;
    for (const auto& [language, country] : locales) names.push_back(language + (country.empty() ? "" : "_" + country));
    return fmt::format("{}", fmt::join(names, ", "));
}

TEST(UserLocales, FollowGettextsOrder) {
    using Environment = std::map<std::string, std::string>;
    // For "sv:de_AT::fr" the entries of LANGUAGE come first and the empty one between the colons
    // is dropped. Then en_GB follows from LC_MESSAGES, which outranks LANG, so it_IT never shows.
    const std::pair<Environment, const char*> cases[] = {
        {{}, "C"},
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "C"}}, "de_DE"},
        {{{"LC_MESSAGES", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr_CA"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_CA"}, {"LANG", "de_DE"}}, "fr_CA"},
        {{{"LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, "fr, en_US"},
        {{{"LANGUAGE", "sv:de_AT::fr"}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "it_IT"}}, "sv, de_AT, fr, en_GB"},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "de_CH.UTF-8"}, {"LANG", "C"}}, "fr, de_CH"},
        {{{"LANGUAGE", ""}, {"LANG", "sr_RS@latin"}}, "sr_RS"},
        // The C locale speaks English whatever LANGUAGE asks for, as it does in gettext.
        {{{"LANGUAGE", "fr"}}, "C"},
        {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "C"},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, "POSIX"},
    };
    for (const auto& [environment, expected] : cases) {
        const auto lookup = [&environment](const char* name) {
            const auto found = environment.find(name);
            // An unset variable gives null and one set to nothing gives an empty string. The case
            // with an empty LC_ALL expects it to be passed over just as an unset one is.
            return found != environment.end() ? found->second.c_str() : nullptr;
        };
        std::string shown;
        for (const auto& [name, value] : environment) shown += fmt::format("{}={} ", name, value);
        EXPECT_EQ(Describe(UserLocales(lookup)), expected) << shown;
    }
}

}  // namespace
}  // namespace halvane::engine
