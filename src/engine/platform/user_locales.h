// The languages that the user has asked the desktop for, read from the environment as gettext reads them.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/platform.h"

namespace halvane::engine {

// The value of an environment variable, or null when it is not set: std::getenv, or a table in a test.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Most wanted first: the entries of LANGUAGE, unless the locale is C or POSIX, and then the locale itself, from the
// first of LC_ALL, LC_MESSAGES and LANG that is set. That last one ends the list even where gettext would stop
// before it, because it also names the country that LANGUAGE often leaves out. Never empty: {"C", ""} when nothing
// is set.
std::vector<Locale> UserLocales(const EnvironmentLookup& variable);

}  // namespace halvane::engine
