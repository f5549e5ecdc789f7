// The base of the behaviours that need a rectangle.
#pragma once

#include <utility>

#include "engine/canvas/rect_transform.h"

namespace halvane::engine {

class CanvasBehaviour : public Behaviour {
public:
    // Adds one when the node has none.
    RectTransform& GetRect() const;

protected:
    void OnCreate() override { GetRect(); }

    // Has the layout that this node takes part in worked out again at the end of the frame.
    void InvalidateLayout() const;

    template <class T>
    void SetLayoutValue(T& field, const T& value) {
        if (std::exchange(field, value) != value) InvalidateLayout();
    }

private:
    mutable RectTransform* _rect = nullptr;
};

}  // namespace halvane::engine
