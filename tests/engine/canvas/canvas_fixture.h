// A running engine with one canvas, on which a unit is half a logical pixel.
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane::engine {

struct CanvasFixture : testing::Test {
    // An image whose lower left corner is at `position` in its parent.
    static Node& Box(Node& parent, std::string name, Vector2 position, Vector2 size) {
        Node& node = parent.AddChild(std::move(name));
        node.Add<Image>().GetRect().Place(align::kBottomLeft, size, position);
        return node;
    }

    // In canvas units, from the lower left corner of the screen.
    static Rect Where(Node& node) {
        const Rect pixels = RectTransform::Of(node).ScreenRect();
        return {pixels.Position * 2.0f, pixels.Size * 2.0f};
    }

    test::EngineHarness Harness;
    Node& Root = Scene::Instance().CreateNode("Canvas").Add<Canvas>().GetNode();
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.Position.x << ", " << arg.Position.y << ", " << arg.Size.x << ", " << arg.Size.y;
    return glm::distance(Vector4(arg.Position, arg.Size), Vector4(x, y, width, height)) < 0.05f;
}

}  // namespace halvane::engine
