/*
 * Reads one number, then at most one unit that the caller allows, and refuses whatever is left
 * over.
 */
#include "engine/render/drawing_screen/measure.h"

#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/scanner.h"

namespace halvane::engine::drawing_screen {
namespace {

std::string_view ExpectedOf(Units units) {
    switch (units) {
        case Units::Pixels: return "a length in pixels";
        case Units::Share: return "a number";
        case Units::PixelsOrShare: return "a length in pixels or percent";
        case Units::None: break;
    }
    return "a number";
}

}  // namespace

Measure ReadMeasure(std::string_view name, std::string_view text, Units units) {
    Scanner scanner(text);
    Measure measure{scanner.RequireNumber(name)};
    const bool mayBeShare = units == Units::Share || units == Units::PixelsOrShare;
    // A unit that is not allowed stays unread and fails the check for the end: "50%" gives 50 as a
    // share under PixelsOrShare, but is refused under Pixels.
    measure.IsShare = mayBeShare && scanner.Take("%");
    if (!measure.IsShare && (units == Units::Pixels || units == Units::PixelsOrShare)) scanner.Take("px");
    if (!scanner.AtEnd()) Refuse("the {} \"{}\" is not {}", name, text, ExpectedOf(units));
    return measure;
}

}  // namespace halvane::engine::drawing_screen
