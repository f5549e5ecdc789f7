/*
 * Reads the outlines of paths and point lists, and writes them again while collecting their points
 * for the checks that follow. ReadPath turns every command into an absolute M, L, C, Q, A or Z, so
 * relative coordinates, shorthands and repeated commands are gone from its result. The points are
 * appended to the caller's list, and the caller's SegmentCount carries the total from one outline
 * to the next.
 */
#include "engine/render/drawing_screen/path_grammar.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/scanner.h"
#include "engine/text/utf8.h"

namespace halvane::engine::drawing_screen {

void SegmentCount::Add(std::size_t segments) {
    _counted += segments;
    if (_counted > kMostSegments) Refuse("it has more than {} segments", kMostSegments);
}

std::string ReadPath(std::string_view text, std::vector<Point>& points, SegmentCount& segments) {
    Scanner scanner(text);
    std::string written;
    Point current, start, control;
    char previous = ' ';
    // Counting comes first, so the list stops growing as soon as the limit is passed.
    const auto keep = [&](Point point) {
        segments.Add(1);
        points.push_back(point);
    };
    // Control points are kept as well as ends, because a Bézier curve stays within the hull of
    // both. A cubic curve therefore counts as three segments.
    const auto add = [&](char command, std::initializer_list<Point> through) {
        written += command;
        for (const Point point : through) {
            written += fmt::format(" {} {}", WriteNumber(point.x), WriteNumber(point.y));
            keep(point);
        }
        written += ' ';
    };
    char command = ' ';
    while (!scanner.AtEnd()) {
        const char next = scanner.Peek();
        // Without a new letter the last command repeats, so "L 1 1 2 2" is two lines. After a Z
        // this must be refused: Z reads nothing, and repeating it would never reach the end of the
        // text.
        if (IsAsciiLetter(next)) {
            command = scanner.Next();
        } else if (command == ' ' || command == 'Z' || command == 'z') {
            Refuse("the path cannot be read at \"{}\"", StartWithin(scanner.Rest(), 20));
        }
        // A move always writes something, so this holds only until the first command has been
        // read.
        if (written.empty() && command != 'M' && command != 'm') Refuse("the path does not start with a move");

        const bool isRelative = command >= 'a';
        // A copy taken before the command moves `current`: all points of a relative curve count
        // from where the curve starts, not from one another.
        const Point origin = isRelative ? current : Point{};
        const auto number = [&] {
            const double value = scanner.RequireNumber("the path");
            scanner.SkipSeparator();
            return value;
        };
        const auto point = [&] {
            const double x = number(), y = number();
            return Point{origin.x + x, origin.y + y};
        };
        // Mirrors the last control point about the current point: with current (10, 0) and control
        // (8, 3) it gives (12, -3). After another kind of command there is nothing to mirror, and
        // the current point stands in.
        const auto reflected = [&](bool isSameKind) {
            return isSameKind ? Point{2 * current.x - control.x, 2 * current.y - control.y} : current;
        };
        // Clearing this bit makes an ASCII letter upper case, so both forms of a command share a
        // case below.
        const char kind = char(command & ~0x20);
        switch (kind) {
            case 'M':
                current = start = point();
                add('M', {current});
                // Further pairs are lines.
                command = isRelative ? 'l' : 'L';
                break;
            case 'L':
                current = point();
                add('L', {current});
                break;
            case 'H':
                current.x = origin.x + number();
                add('L', {current});
                break;
            case 'V':
                current.y = (isRelative ? current.y : 0) + number();
                add('L', {current});
                break;
            case 'C':
            case 'S': {
                const Point first = kind == 'C' ? point() : reflected(previous == 'C' || previous == 'S');
                control = point();
                current = point();
                add('C', {first, control, current});
                break;
            }
            case 'Q':
            case 'T': {
                control = kind == 'Q' ? point() : reflected(previous == 'Q' || previous == 'T');
                current = point();
                add('Q', {control, current});
                break;
            }
            case 'A': {
                const double rx = std::abs(number()), ry = std::abs(number()), rotation = number();
                // Flags are not read as numbers because SVG lets them run together: "01" is two
                // flags.
                const auto large = scanner.Flag();
                scanner.SkipSeparator();
                const auto sweep = scanner.Flag();
                scanner.SkipSeparator();
                if (!large || !sweep) Refuse("the path has an arc without its flags");
                const Point from = current;
                current = point();
                written +=
                    fmt::format("A {} {} {} {} {} {} {} ", WriteNumber(rx), WriteNumber(ry), WriteNumber(rotation),
                                int(*large), int(*sweep), WriteNumber(current.x), WriteNumber(current.y));
                // The arc stays within its radii of either end.
                const double reach = 2 * std::max(rx, ry);
                for (const Point end : {from, current}) {
                    keep({end.x - reach, end.y - reach});
                    keep({end.x + reach, end.y + reach});
                }
                keep(current);
                break;
            }
            case 'Z':
                // A relative command after Z counts from the start of the outline just closed.
                current = start;
                written += "Z ";
                break;
            default: Refuse("the path has the unknown command {}", command);
        }
        // `control` is only meaningful together with this: S and T use it when the command before
        // was a curve of their own family, themselves included.
        previous = kind;
        scanner.SkipSeparator();
    }
    // Every command leaves a space behind it, and the last is removed. Empty text gives an empty
    // result, not a refusal.
    if (!written.empty()) written.pop_back();
    return written;
}

// Numbers are taken strictly in pairs, so an odd count fails on the missing y. "0,0 10,5" is
// written as "0 0 10 5".
std::string ReadPoints(std::string_view text, std::vector<Point>& points, SegmentCount& segments) {
    Scanner scanner(text);
    std::string written;
    while (!scanner.AtEnd()) {
        const double x = scanner.RequireNumber("the points");
        scanner.SkipSeparator();
        const double y = scanner.RequireNumber("the points");
        scanner.SkipSeparator();
        segments.Add(1);
        points.push_back({x, y});
        written += fmt::format("{}{} {}", written.empty() ? "" : " ", WriteNumber(x), WriteNumber(y));
    }
    return written;
}

}  // namespace halvane::engine::drawing_screen
