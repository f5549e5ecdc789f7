// Gives the scrollbars of a scroll view the theme's look.
#pragma once

#include "engine/canvas/image.h"
#include "ui/widgets/ui_element.h"

namespace halvane {

class UiScrollView final : public UiWidget<> {
public:
    engine::Image* HorizontalScrollbar = nullptr;  // both are optional
    engine::Image* VerticalScrollbar = nullptr;

    void UpdateState() override {
        for (engine::Image* scrollbar : {HorizontalScrollbar, VerticalScrollbar}) {
            if (!scrollbar || !Element().IsThemeable) continue;
            scrollbar->SetSprite(Theme().ScrollbarSprite);
            scrollbar->SetColor(Theme().ScrollbarColor);
        }
    }
};

}  // namespace halvane
