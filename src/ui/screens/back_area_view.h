// An area from which the player can swipe the top screen away, revealing the one below.
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "ui/screens/ui_screen.h"

namespace halvane {

enum class DragAxis { Horizontal, Vertical };

// Goes somewhere below a ModalUiScreen.
class BackAreaView final : public engine::Behaviour, public engine::IDragHandler {
public:
    ModalCategory Category = ModalCategory::Screen;
    DragAxis Axis = DragAxis::Horizontal;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;

    bool CanGoBack() const { return _modalUiScreen && _modalUiScreen->GetUiScreen().CanGoBack(); }
    ModalUiScreen* FindPreviousScreen() const;
    // How far a movement goes towards dismissing: to the right, or down.
    float Away(Vector2 movement) const { return Axis == DragAxis::Horizontal ? movement.x : -movement.y; }
    float Progress(const engine::PointerEvent& event) const;

    ModalUiScreen* _modalUiScreen = nullptr;
    Ref<ModalUiScreen> _previousUiScreen;
    Vector2 _startPosition{};  // canvas units
};

}  // namespace halvane
