/*
 * Checks how ReadMeasure splits a text into a number and a unit, and which units it accepts. The
 * caller passes the units that an attribute may take, and the same text can be valid under one set
 * and refused under another. The name given as the first argument serves the message of a refusal.
 */
#include "engine/render/drawing_screen/measure.h"

#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

TEST(DrawingMeasureTest, ReadsANumberWithTheUnitsItMayTake) {
    struct Case {
        std::string_view Text;
        Units Allowed;
        double Value;
        // True for a percentage, whose Value stays as written: "50%" gives 50, not 0.5, so whoever
        // uses it still has to apply it to a length or divide by 100.
        bool IsShare;
    };
    const Case cases[] = {
        {"5", Units::None, 5, false},
        {" 5px ", Units::Pixels, 5, false},
        {"50%", Units::Share, 50, true},
        {"-2px", Units::PixelsOrShare, -2, false},
        {"1e1%", Units::PixelsOrShare, 10, true},
    };
    for (const Case& given : cases) {
        const Measure measure = ReadMeasure("x", given.Text, given.Allowed);
        EXPECT_EQ(measure.Value, given.Value) << given.Text;
        EXPECT_EQ(measure.IsShare, given.IsShare) << given.Text;
    }
}

TEST(DrawingMeasureTest, RefusesAnyOtherUnitOrText) {
    struct Case {
        std::string_view Text;
        Units Allowed;
        std::string_view Reason;
    };
    // The wording follows the allowed units, so "5px" is called "not a number" where pixels may
    // not stand. Only one unit and one number are taken, and an empty text fails before any unit
    // matters.
    const Case cases[] = {
        {"5px", Units::None, "the x \"5px\" is not a number"},
        {"5%", Units::Pixels, "the x \"5%\" is not a length in pixels"},
        {"5px", Units::Share, "the x \"5px\" is not a number"},
        {"1em", Units::PixelsOrShare, "the x \"1em\" is not a length in pixels or percent"},
        {"5%px", Units::PixelsOrShare, "is not a length in pixels or percent"},
        {"5 6", Units::PixelsOrShare, "is not a length in pixels or percent"},
        {"", Units::Pixels, "x cannot be read"},
    };
    for (const Case& given : cases) {
        EXPECT_THAT([&] { ReadMeasure("x", given.Text, given.Allowed); },
                    testing::ThrowsMessage<Refusal>(HasSubstr(given.Reason)))
            << given.Text;
    }
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
