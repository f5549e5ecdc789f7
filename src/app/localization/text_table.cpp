/*
 * Parses key=value text into a sorted map and answers lookups from it. The constructor joins
 * continued lines and hands each whole one to AddLine, which stores it with its escapes decoded.
 * References of the form ${name} stay in the stored values until Find replaces them, so a key may
 * refer to one defined further down.
 */
#include "app/localization/text_table.h"

#include <utility>

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "engine/text/utf8.h"
#include "util/strings.h"

namespace halvane {

TextTable::TextTable(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\ufeff";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    // Empty lines are dropped, so "\r\n" may as well count as two line ends.
    const std::string lines = ReplaceAll(text, "\r", "\n");
    // Carries the pieces of a continued line from one pass to the next. "a=one \" followed by "
    // two" gives "a=one two": the indent goes, the space before the backslash stays.
    std::string joined;
    for (std::string_view line : Split(lines, '\n')) {
        if (line.empty()) continue;
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        // Tested before joining, so a comment between two continued pieces is skipped without
        // ending the line, and a backslash at its end continues nothing.
        if (line.starts_with('#')) continue;
        joined += line;
        const bool continues = line.ends_with('\\');
        if (continues) {
            joined.pop_back();
            continue;
        }
        // Shaping a label costs in proportion to its length, every time it is laid out. A last line that still
        // continues when the text ends is dropped, whatever its length.
        if (joined.size() > kMostLineBytes) {
            throw std::invalid_argument(
                fmt::format("A line is longer than {} bytes: {}...", kMostLineBytes, engine::StartWithin(joined, 40)));
        }
        AddLine(std::exchange(joined, {}));
    }
}

void TextTable::AddLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == line.npos) throw std::invalid_argument(fmt::format("Invalid key: {}", line));
    // Only the first "=" divides, so a value may contain more of them, and a repeated key keeps
    // its last value. Trimming comes before the escapes are decoded, so a "\n" written at either
    // end of a value survives.
    _values[std::string(Trim(line.substr(0, equals)))] =
        ReplaceAll(ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n"), "\\t", "\t");
}

std::optional<TextTable> TextTable::Load(std::string_view name) {
    const auto text = engine::Resources::Instance().ReadFile(FileName(name));
    if (!text) return {};
    try {
        return TextTable(*text);
    } catch (const std::invalid_argument& error) {
        throw engine::ResourceError(FileName(name), error.what());
    }
}

std::string TextTable::FileName(std::string_view name) {
    return fmt::format("text/{}.txt", name);
}

std::optional<std::string> TextTable::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return {};

    std::string resolved;
    std::string_view rest = entry->second;
    // In "Hi ${who}!" start is 3 and end is 8, which makes the name "who". A newline before the
    // brace, an empty name or an unknown one leaves the text as written.
    for (std::size_t start = 0; (start = rest.find("${")) != rest.npos;) {
        const std::size_t end = rest.find_first_of("}\n", start);
        if (end == rest.npos) break;
        const std::string_view name = rest.substr(start + 2, end - start - 2);
        const auto target = rest[end] == '}' && !name.empty() ? _values.find(name) : _values.end();
        if (target != _values.end())
            resolved.append(rest.substr(0, start)).append(target->second);
        else
            resolved.append(rest.substr(0, end + 1));
        rest.remove_prefix(end + 1);
    }
    return resolved.append(rest);
}

std::vector<std::string> TextTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

}  // namespace halvane
