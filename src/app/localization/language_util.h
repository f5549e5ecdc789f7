// The languages that a device can report, and those for which there are texts.
#pragma once

#include <string>
#include <vector>

namespace halvane {

namespace LanguageUtil {

std::vector<std::string> GetAvailableLanguages();
// Those with a text table, and then "English" in any case: the base table is in English.
std::vector<std::string> GetImplementedLanguages();
// The first of the device's languages that has texts, as gettext goes down LANGUAGE's list; else the first of all.
std::string GetDeviceLanguage();

}  // namespace LanguageUtil

}  // namespace halvane
