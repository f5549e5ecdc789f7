/*
 * Matches a locale against a fixed table of names and codes. The table's order is also the order
 * in which the names are listed, and where a search finds its first match. A lookup tries language
 * with country before the language alone, so a regional entry wins although it stands after the
 * general one.
 */
#include "engine/platform/system_language.h"

#include <fmt/core.h>

#include "engine/platform/platform.h"

namespace halvane::engine {
namespace {

struct Language {
    std::string_view Name;
    std::string_view Codes;  // separated by spaces
};

// clang-format off
constexpr Language kLanguages[] = {
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
    {"English", "en C POSIX"}, {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"},
    {"German", "de"}, {"Greek", "el"}, {"Hebrew", "he iw"}, {"Hungarian", "hu"}, {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no nb nn"}, {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"}, {"SerboCroatian", "sr hr bs"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"},
    {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-CN zh-SG"}, {"ChineseTraditional", "zh-TW zh-HK zh-MO"}, {"Unknown", ""},
};
// clang-format on

}  // namespace

std::vector<std::string> SystemLanguageNames() {
    std::vector<std::string> names;
    for (const Language& language : kLanguages) names.emplace_back(language.Name);
    return names;
}

std::string SystemLanguageName(const Locale& locale) {
    if (locale.Language.empty()) return "English";
    // {"zh", "TW"} finds "zh-TW" and gives ChineseTraditional; {"de", "AT"} finds no "de-AT" and
    // gives German through "de". Without a country the first try is "zh-", which matches nothing.
    for (const std::string& code : {locale.Language + "-" + locale.Country, locale.Language}) {
        for (const Language& language : kLanguages) {
            // The spaces around both sides make only whole codes match, so "zh" is not found
            // inside "zh-CN".
            const std::string codes = fmt::format(" {} ", language.Codes);
            if (codes.find(" " + code + " ") != std::string::npos) return std::string(language.Name);
        }
    }
    return "Unknown";
}

}  // namespace halvane::engine
