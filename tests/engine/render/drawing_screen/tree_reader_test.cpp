/*
 * Runs TreeReader over small SVG bodies and compares what it writes, or the Refusal it throws,
 * with what is expected. Each body is wrapped in an <svg>, parsed by pugixml and read from depth 0
 * into a fresh DrawingWriter. The refusals are probed close to their limits, so a changed bound
 * shows up here.
 */
#include "engine/render/drawing_screen/tree_reader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

using testing::HasSubstr;

constexpr Frame kFrame{{16, 16}, {16, 16}, {}};

// Wraps from the inside out. With an empty opening it simply appends: 256 rounds of "<stop/>"
// around one "<stop/>" make 257 stops, one too many.
std::string Nested(std::string_view open, std::string_view inner, std::string_view close, int times) {
    std::string result(inner);
    for (int i = 0; i < times; ++i) result = fmt::format("{}{}{}", open, result, close);
    return result;
}

// The tree read on its own, without the walk for gradients that comes before it in a whole drawing.
std::string ReadTree(std::string_view body) {
    pugi::xml_document document;
    // ASSERT_TRUE would not compile here, as it returns nothing from a function that returns a
    // string.
    EXPECT_TRUE(document.load_string(fmt::format("<svg>{}</svg>", body).c_str()));
    const GradientTable none;
    DrawingWriter out;
    TreeReader(kFrame, none, out).ReadChildren(document.first_child(), {}, kFrame.ToPixels, 0);
    return std::move(out).Written();
}

TEST(DrawingTreeReaderTest, WritesTheElementsItReadsAndSkipsNotes) {
    // The title, the foreign note and the path without data leave nothing behind, while the rect
    // gets the attributes it lacked.
    EXPECT_EQ(ReadTree(R"svg(<title>A</title><x:note/><g opacity="1"><rect width="1"/><path d=""/></g>)svg"),
              R"svg(<g opacity="1"><rect x="0" y="0" width="1" height="0"/></g>)svg");
    // A lone stop is written twice.
    EXPECT_EQ(ReadTree(R"svg(<linearGradient id="a"><stop offset=".5"/></linearGradient>)svg"),
              R"svg(<linearGradient id="a"><stop offset="0.5"/><stop offset="0.5"/></linearGradient>)svg");
    EXPECT_EQ(ReadTree(Nested("<g>", "", "</g>", 32)), Nested("<g>", "", "</g>", 32));
}

TEST(DrawingTreeReaderTest, BoundsItsOwnRecursionAndWhatItReads) {
    // The gradient inside 32 groups is itself the 33rd level. The long path ends in an unreadable
    // "L x", so the segment limit must stop the reading before it gets there. The two scales
    // multiply to 1e9, and the refusal names the inner one.
    const std::pair<std::string, std::string_view> cases[] = {
        {Nested("<g>", "<rect/>", "</g>", 33), "nested more than 32 deep"},
        {Nested("<defs>", "", "</defs>", 1000), "nested more than 32 deep"},
        {Nested("<g>", R"svg(<linearGradient><stop/></linearGradient>)svg", "</g>", 32), "nested more than 32 deep"},
        {fmt::format("<radialGradient>{}</radialGradient>", Nested("", "<stop/>", "<stop/>", 256)),
         "a gradient has more than 256 stops"},
        {R"svg(<linearGradient><rect/></linearGradient>)svg", "a gradient holds only <stop>, not <rect>"},
        {"<stop/>", "<stop> stands outside a gradient"},
        {"<use/>", "<use> is not drawn"},
        {R"svg(<path d="M0 0)svg" + Nested("", "", " L1 1", 10'000) + R"svg( L x"/>)svg", "more than 10000 segments"},
        {R"svg(<g transform="scale(1e5)"><rect transform="scale(1e4)"/></g>)svg",
         "the transform \"scale(1e4)\" is too large"},
        {R"svg(<rect width="8" stroke-width="4097"/>)svg", "a <rect> has a stroke too wide to be drawn"},
    };
    for (const auto& [body, reason] : cases) {
        EXPECT_THAT([&] { ReadTree(body); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason))) << reason;
    }
    // Exactly 256 stops are accepted: a Refusal here would escape and fail the test.
    std::string stops;
    for (int i = 0; i < 256; ++i) stops += "<stop/>";
    ReadTree(fmt::format("<linearGradient>{}</linearGradient>", stops));
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
