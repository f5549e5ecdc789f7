// The languages that a device can report, and those for which there are texts.
#pragma once

#include <string>
#include <vector>

namespace halvane {

namespace LanguageUtil {

std::vector<std::string> GetAvailableLanguages();
// Those with a text table, and then "English" in any case: the base table is in English.
std::vector<std::string> GetImplementedLanguages();

}  // namespace LanguageUtil

}  // namespace halvane
