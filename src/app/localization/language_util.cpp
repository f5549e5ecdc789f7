#include "app/localization/language_util.h"

#include "app/localization/text_table.h"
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

}  // namespace halvane::LanguageUtil
