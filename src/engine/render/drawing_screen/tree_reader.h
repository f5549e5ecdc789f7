// Reads the elements of a drawing below its root, checks each, and writes again what it read.
#pragma once

#include <pugixml.hpp>

#include "engine/render/drawing_screen/cost_model.h"
#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/path_grammar.h"
#include "engine/render/drawing_screen/style.h"
#include "engine/render/drawing_screen/writer.h"

namespace halvane::engine::drawing_screen {

// Where the drawing is drawn: its size in pixels, its view's size in its own units, and the way from one to the other.
struct Frame {
    Point Size, ViewSize;
    Affine ToPixels;
};

class TreeReader {
public:
    TreeReader(const Frame& frame, const GradientTable& gradients, DrawingWriter& out);

    // The children of `parent`, which stands `depth` levels below the root: 0 for the root itself.
    void ReadChildren(pugi::xml_node parent, const Properties& inherited, const Affine& toPixels, int depth);

private:
    void ReadGroup(pugi::xml_node group, const Properties& inherited, const Affine& outer, int depth);
    void ReadGradient(pugi::xml_node gradient, int depth);
    void ReadStop(pugi::xml_node stop);
    void ReadShape(pugi::xml_node shape, const Properties& inherited, const Affine& outer);
    void WriteProperties(const Properties& properties);

    const Frame& _frame;
    StyleContext _style;
    SegmentCount _segments;
    CostModel _cost;
    DrawingWriter& _out;
};

// The element's own transform, refused when, after `outer`, it would stretch too far.
Affine ReadOwnTransform(pugi::xml_node element, const Affine& outer);

}  // namespace halvane::engine::drawing_screen
