// Helpers for UTF-8 text. Changes of case affect only the ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace halvane {

// Without the white space, ASCII or not, at both ends. The engine reads with it too.
using engine::Trim;
// Every piece, the empty ones too. They point into `text`.
using engine::Split;
// What is put in is not searched again. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
// "MainMenuView" gives "main_menu_view".
std::string CamelCaseToUnderscoreCase(std::string_view text);

// As log lines and analytics events spell it.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A list in one preference or text entry: "a, b, c". Both ways trim the entries and drop the empty ones.
std::string JoinList(const std::vector<std::string>& entries);
std::vector<std::string> SplitList(std::string_view text);

// A base for enumerations whose values are strings.
struct StringEnum {
    std::string Value;

    operator const std::string&() const { return Value; }
};

}  // namespace halvane
