/*
 * Splits a text with markup into plain characters, a style for each of them, and a list of links.
 * ParseRichText cuts the source at angle brackets and feeds the pieces to the parser in order. The
 * parser keeps the current colours, link and underline, and gives them to the characters that are
 * added meanwhile.
 */
#include "engine/text/rich_text.h"

#include "engine/math/color_text.h"
#include "engine/text/utf8.h"

namespace halvane::engine {
namespace {

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The size test keeps a lone quote from counting as both ends.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') return tag.substr(1, tag.size() - 2);
    return tag;
}

class Parser {
public:
    void AddText(std::string_view text) {
        const CharacterStyle style{_colors.empty() ? std::nullopt : std::optional(_colors.back()), _link,
                                   _underlined || _link >= 0};
        const std::u32string characters = DecodeUtf8(text);
        _result.Characters += characters;
        // Only the new characters get this style; resize leaves the earlier ones as they are.
        _result.Styles.resize(_result.Characters.size(), style);
        if (_link >= 0) _result.Links.back().Text += EncodeUtf8(characters);
    }

    // Returns false when it is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        if (const auto color = ParseHexColor(ValueOf(tag, "color=").value_or(""))) {
            // Colours nest, so a closing tag brings back the outer one. Links and underlining do
            // not: one closing tag ends them.
            _colors.push_back(*color);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto id = ValueOf(tag, "link=")) {
            _link = int(_result.Links.size());
            _result.Links.push_back({std::string(*id), {}});
        } else if (tag == "/link") {
            _link = -1;
        } else if (tag == "u" || tag == "/u") {
            _underlined = tag == "u";
        } else if (tag == "br") {
            AddText("\n");
        } else {
            return false;
        }
        return true;
    }

    RichText Finish() { return std::move(_result); }

private:
    RichText _result;
    std::vector<Color> _colors;
    int _link = -1;
    bool _underlined = false;
};

}  // namespace

RichText ParseRichText(std::string_view text, bool markup) {
    Parser parser;
    while (markup) {
        const std::size_t open = text.find('<');
        // Without an opening bracket this search starts past the end, finds nothing and ends the
        // loop as well.
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) break;
        parser.AddText(text.substr(0, open));
        const bool known = parser.ApplyTag(text.substr(open + 1, close - open - 1));
        if (!known) parser.AddText("<");
        // Of an unknown tag only the opening bracket is used up, so a lone less-than sign does not
        // swallow a real tag behind it.
        text.remove_prefix((known ? close : open) + 1);
    }
    parser.AddText(text);
    return parser.Finish();
}

}  // namespace halvane::engine
