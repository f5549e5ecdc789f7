// Writes the drawing afresh, for the rasteriser. Whatever it is given is escaped, so that no value, however it was
// read, can end its attribute or start an element.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace halvane::engine::drawing_screen {

class DrawingWriter {
public:
    // "<name". Names are the screen's own, never the drawing's.
    void Open(std::string_view element);
    // name="value", with the value escaped.
    void Attribute(std::string_view name, std::string_view value);
    // Ends the opening tag of an element that holds others.
    void EndOpening();
    // Ends the opening tag of an element that holds nothing.
    void EndEmpty();
    void Close(std::string_view element);
    // Text between the tags, escaped.
    void Text(std::string_view text);

    std::string Written() && { return std::move(_out); }

private:
    void AppendEscaped(std::string_view text);

    std::string _out;
};

}  // namespace halvane::engine::drawing_screen
