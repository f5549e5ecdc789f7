/*
 * Writes one small drawing through DrawingWriter and checks that neither attribute values nor text
 * can break out of their place in the markup.
 */
#include "engine/render/drawing_screen/writer.h"

#include <gtest/gtest.h>

namespace halvane::engine::drawing_screen {
namespace {

TEST(DrawingWriterTest, EscapesEveryValueAndText) {
    DrawingWriter writer;
    writer.Open("g");
    writer.Attribute("id", R"svg(a" onload="b'<&>)svg");
    writer.EndOpening();
    writer.Open("rect");
    writer.EndEmpty();
    // Text is taken as plain characters, so "&amp;" is escaped again.
    writer.Text("</g><script>&amp;");
    writer.Close("g");
    EXPECT_EQ(
        std::move(writer).Written(),
        R"svg(<g id="a&quot; onload=&quot;b&apos;&lt;&amp;&gt;"><rect/>&lt;/g&gt;&lt;script&gt;&amp;amp;</g>)svg");
}

}  // namespace
}  // namespace halvane::engine::drawing_screen
