/*
 * Splits path text in two rounds: ParseAll cuts it before each command letter, and Parse cuts what
 * follows the letter into numbers. Both rounds use CutBefore for the cutting and IsExponent to
 * keep a number such as 1e-5 whole. How many arguments a letter needs is not checked here;
 * Argument throws when a reader asks for one that is absent.
 */
#include "util/svg/svg_command.h"

#include <fmt/format.h>

#include "util/strings.h"
#include "util/svg/svg_values.h"

namespace halvane {
namespace {

bool IsBetween(char character, char first, char last) {
    return character >= first && character <= last;
}

// The e of "1e-5" belongs to its number, and so does the sign after it.
bool IsExponent(std::string_view text, std::size_t index) {
    if (index == 0 || (text[index] != 'e' && text[index] != 'E')) return false;
    return IsBetween(text[index - 1], '0', '9') || text[index - 1] == '.';
}

// The pieces that are left when the text is cut before each index that `startsPiece` accepts.
template <class Predicate>
std::vector<std::string_view> CutBefore(std::string_view text, Predicate startsPiece) {
    std::vector<std::string_view> pieces;
    // Index 0 is never offered to startsPiece, so a predicate may look at the character before its
    // index. Each piece has at least one character, and empty text gives no pieces.
    for (std::size_t start = 0, end = 1; end <= text.size(); ++end) {
        if (end < text.size() && !startsPiece(end)) continue;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace

SvgCommand SvgCommand::Parse(std::string_view svgPath) {
    if (svgPath.empty()) throw SvgError("a command is empty");
    SvgCommand command{.Command = svgPath.front()};

    constexpr std::string_view kSeparators = ", \t\n\v\f\r";
    const std::string_view numbers = svgPath.substr(1);
    const auto startsNumber = [&](std::size_t index) {
        // A minus sign starts a number without any separator: "10-5 3e-2" is cut into "10", "-5"
        // and " 3e-2".
        return kSeparators.find(numbers[index]) != std::string_view::npos ||
               (numbers[index] == '-' && !IsExponent(numbers, index - 1));
    };
    for (const std::string_view piece : CutBefore(numbers, startsNumber)) {
        const auto start = piece.find_first_not_of(kSeparators);
        // A separator stays at the front of its piece and is skipped here. A run such as ", "
        // leaves a piece of separators alone, which adds no argument.
        if (start != std::string_view::npos) command.Arguments.push_back(svg::RequireNumber(piece.substr(start)));
    }
    return command;
}

std::vector<SvgCommand> SvgCommand::ParseAll(std::string_view svgPath) {
    svgPath = Trim(svgPath);
    const auto startsCommand = [&](std::size_t index) {
        const char character = svgPath[index];
        // "M0 0L1e3 2" is cut into "M0 0" and "L1e3 2", since the e follows a digit.
        return (IsBetween(character, 'a', 'z') || IsBetween(character, 'A', 'Z')) && !IsExponent(svgPath, index);
    };
    std::vector<SvgCommand> commands;
    for (const std::string_view piece : CutBefore(svgPath, startsCommand)) commands.push_back(Parse(piece));
    return commands;
}

float SvgCommand::Argument(std::size_t index) const {
    if (index >= Arguments.size()) throw SvgError("too few arguments in " + ToString());
    return Arguments[index];
}

std::string SvgCommand::ToString() const {
    return fmt::format("Command: {}, Arguments: {}", Command, fmt::join(Arguments, ", "));
}

}  // namespace halvane
