/*
 * Builds the markup by appending to one string. Open leaves a tag unfinished, Attribute adds to
 * it, and EndOpening or EndEmpty completes it; the caller must keep that order and match each
 * Close, as nothing here tracks it.
 */
#include "engine/render/drawing_screen/writer.h"

namespace halvane::engine::drawing_screen {

void DrawingWriter::Open(std::string_view element) {
    _out.append("<").append(element);
}

void DrawingWriter::Attribute(std::string_view name, std::string_view value) {
    _out.append(" ").append(name).append("=\"");
    AppendEscaped(value);
    _out += '"';
}

void DrawingWriter::EndOpening() {
    _out += '>';
}

void DrawingWriter::EndEmpty() {
    _out += "/>";
}

void DrawingWriter::Close(std::string_view element) {
    _out.append("</").append(element).append(">");
}

void DrawingWriter::Text(std::string_view text) {
    AppendEscaped(text);
}

// Both quotes too, so that the one escape serves in attributes and in text alike.
void DrawingWriter::AppendEscaped(std::string_view text) {
    // A single pass over the input, so the ampersands put in are not escaped again.
    for (const char c : text) {
        switch (c) {
            case '&': _out += "&amp;"; break;
            case '<': _out += "&lt;"; break;
            case '>': _out += "&gt;"; break;
            case '"': _out += "&quot;"; break;
            case '\'': _out += "&apos;"; break;
            default: _out += c;
        }
    }
}

}  // namespace halvane::engine::drawing_screen
