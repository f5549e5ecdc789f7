// What the environment says of the user: the languages that they read, as gettext reads them, and where they are.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/platform.h"

namespace halvane::engine {

// The value of an environment variable, or null when it is not set: std::getenv, or a table in a test.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Most wanted first: the entries of LANGUAGE, unless the locale is C or POSIX, and then the locale itself, from the
// first of LC_ALL, LC_MESSAGES and LANG that is set. That last one ends the list even where gettext would stop
// before it, so that a list of languages without texts falls back to the locale's own. Never empty: {"C", ""} when
// nothing is set.
std::vector<Locale> UserLocales(const EnvironmentLookup& variable);

// The locale that says where the user is: LC_ALL when it names a country, else LANG; {} when neither is set. A list
// of languages is no place, so LANGUAGE and LC_MESSAGES never count, and C and POSIX name no country.
Locale UserPlace(const EnvironmentLookup& variable);

}  // namespace halvane::engine
