/*
 * Checks the table that tells which ids name a gradient that paints, and the function that
 * rewrites a gradient's own attributes. The table is built by walking a parsed tree, and that walk
 * also refuses trees with repeated ids, too many elements or too much nesting.
 * ReadGradientProperty works on one name and value at a time, without a table.
 */
#include "engine/render/drawing_screen/gradients.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

std::string Times(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

TEST(DrawingGradientsTest, FindsTheGradientsThatPaintInEveryGroup) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"svg(<svg><defs><g><linearGradient id="deep"><stop/></linearGradient></g></defs>
        <radialGradient id="empty"/><rect><linearGradient id="inShape"><stop/></linearGradient></rect></svg>)svg"));
    // Only "deep" both has a stop and sits where the walk looks, two groups down. The others each
    // miss one of these, or do not exist.
    const GradientTable gradients(document.first_child());
    EXPECT_TRUE(gradients.Paints("deep"));
    EXPECT_FALSE(gradients.Paints("empty"));
    EXPECT_FALSE(gradients.Paints("inShape"));  // a shape holds nothing that is drawn
    EXPECT_FALSE(gradients.Paints("missing"));
}

TEST(DrawingGradientsTest, RefusesATreeTooLargeOrTooDeep) {
    // An id may not be repeated even across gradient kinds and groups. The third case has only
    // 10,000 stops, but the gradient around them makes 10,001 elements, which shows that stops
    // count too.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"svg(<linearGradient id="a"/><g><radialGradient id="a"/></g>)svg", "the id \"a\" is given twice"},
        {Times("<rect/>", 10'001), "it has more than 10000 elements"},
        {fmt::format("<linearGradient>{}</linearGradient>", Times("<stop/>", 10'000)),
         "it has more than 10000 elements"},
        {Times("<g>", 33) + Times("</g>", 33), "nested more than 32 deep"},
    };
    for (const auto& [body, reason] : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(fmt::format("<svg>{}</svg>", body).c_str()));
        EXPECT_THAT([&] { GradientTable{document.first_child()}; }, testing::ThrowsMessage<Refusal>(HasSubstr(reason)))
            << reason;
    }
    pugi::xml_document deepEnough;
    ASSERT_TRUE(deepEnough.load_string(fmt::format("<svg>{}{}</svg>", Times("<g>", 32), Times("</g>", 32)).c_str()));
    // Just at the limit: the 32 groups pass, so the enclosing <svg> does not use up a level.
    GradientTable{deepEnough.first_child()};
}

TEST(DrawingGradientsTest, ReadsTheGradientsOwnProperties) {
    // The optional holds the text to write, and nullopt means that the property is left out.
    // Leaving out "pad" changes nothing, since it is the default of SVG. The rotation by 90
    // degrees must give plain zeros, with no trace of rounding in the cosine.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"gradientUnits=objectBoundingBox", "objectBoundingBox"},
        {"spreadMethod= pad ", std::nullopt},
        {"gradientTransform=rotate(90)", "matrix(0 1 -1 0 0 0)"},
        {"r=50%", "50%"},
        {"fx=2px", "2"},
        {"href=#a", std::nullopt},  // refused with the other properties, before it comes here
    };
    for (const auto& [given, written] : cases) {
        const auto equals = given.find('=');
        EXPECT_EQ(ReadGradientProperty(given.substr(0, equals), given.substr(equals + 1)), written) << given;
    }
    // These throw instead of being left out. Each scale in the transform is allowed alone, but 1e5
    // * 2 is beyond the limit of 100000.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {"gradientUnits", "user"},
        {"spreadMethod", "repeat"},
        {"gradientTransform", "scale(1e5) scale(2)"},
        {"r", "-1"},
        {"cx", "1em"},
    };
    for (const auto& [name, value] : refused) {
        EXPECT_THROW(ReadGradientProperty(name, value), Refusal) << name << "=" << value;
    }
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
