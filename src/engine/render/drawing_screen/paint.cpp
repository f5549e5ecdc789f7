/*
 * Recognises each form of colour by how it starts and writes it again in a plain form. A form that
 * is begun but not completed correctly falls through to the refusal at the end.
 */
#include "engine/render/drawing_screen/paint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/scanner.h"

namespace halvane::engine::drawing_screen {
namespace {

bool IsHexDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string ReadPaint(std::string_view text, const GradientTable* gradients) {
    const std::string_view paint = Trim(text);
    if (paint.starts_with('#')) {
        const std::string_view digits = paint.substr(1);
        if ((digits.size() == 3 || digits.size() == 6) && std::all_of(digits.begin(), digits.end(), IsHexDigit)) {
            return std::string(paint);
        }
    } else if (paint.starts_with("rgb(")) {
        Scanner scanner(paint.substr(4));
        std::array<int, 3> channels{};
        for (int& channel : channels) {
            const double value = scanner.RequireNumber("the colour");
            // Percentages and channel values meet as a share from 0 to 1: "50%" becomes 128, and
            // 300 is clamped to 255. Clamping comes before rounding, so a huge number cannot
            // overflow the int.
            const double share = scanner.Take("%") ? value / 100 : value / 255;
            channel = int(std::lround(std::clamp(share, 0.0, 1.0) * 255));
            scanner.SkipSeparator();
        }
        if (scanner.Take(")") && scanner.AtEnd()) {
            return fmt::format("rgb({},{},{})", channels[0], channels[1], channels[2]);
        }
    } else if (gradients && paint.starts_with("url(#") && paint.ends_with(')')) {
        // Drops the five characters of "url(#" and the closing bracket. An empty id is never in
        // the table, so it gives none.
        const std::string_view id = paint.substr(5, paint.size() - 6);
        return gradients->Paints(id) ? fmt::format("url(#{})", id) : "none";
    } else if (!paint.empty() && paint.size() <= 20 && std::all_of(paint.begin(), paint.end(), IsAsciiLetter)) {
        return std::string(paint);  // a colour's name, or none
    }
    Refuse("the colour \"{}\" cannot be read", text);
}

}  // namespace halvane::engine::drawing_screen
