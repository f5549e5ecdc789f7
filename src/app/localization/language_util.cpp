#include "app/localization/language_util.h"

#include <algorithm>

#include "app/localization/text_table.h"
#include "engine/platform/device.h"
#include "engine/platform/system_language.h"
#include "engine/resources/resources.h"

namespace halvane::LanguageUtil {

std::vector<std::string> GetAvailableLanguages() {
    return engine::SystemLanguageNames();
}

std::vector<std::string> GetImplementedLanguages() {
    std::vector<std::string> languages = GetAvailableLanguages();
    std::erase_if(languages, [](const std::string& language) {
        return !engine::Resources::Instance().Find(TextTable::FileName(language));
    });
    languages.emplace_back("English");
    return languages;
}

std::string GetDeviceLanguage() {
    const std::vector<std::string> wanted = engine::Device::Instance().SystemLanguages();
    const std::vector<std::string> spoken = GetImplementedLanguages();
    const auto found = std::ranges::find_first_of(wanted, spoken);
    return found != wanted.end() ? *found : wanted.front();
}

}  // namespace halvane::LanguageUtil
