// The languages that the engine knows by name.
#pragma once

#include <string>
#include <vector>

namespace halvane::engine {

struct Locale;

// In their fixed order, from "Afrikaans" to "Unknown".
std::vector<std::string> SystemLanguageNames();

// "English" when no language has been chosen, "Unknown" for one that is not in the list.
std::string SystemLanguageName(const Locale& locale);

}  // namespace halvane::engine
