// An on/off switch with a sliding knob.
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "ui/widgets/images.h"
#include "ui/widgets/listener_list.h"

namespace halvane {

// A click toggles it, and so does a press that is dragged off it.
class UiSwitch final : public UiWidget<>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerExitHandler {
public:
    UiImage* Outer = nullptr;
    UiImage* Inner = nullptr;
    UiImage* Knob = nullptr;
    float ToggleDuration = 0.18f;
    Vector2 ToggleOnPosition{};  // of the knob
    Vector2 ToggleOffPosition{};

    bool IsToggled() const { return _isToggled; }
    // Animated, it also clicks and vibrates. The listeners hear of it either way.
    void SetIsToggled(bool isToggled, bool animated);

    // The listener takes the switch, or nothing, and is forgotten with its owner.
    template <class Listener>
    void AddToggleListener(const Trackable& owner, Listener listener) {
        _onToggle.Add(owner, std::move(listener));
    }
    void RemoveToggleListener(const Trackable& owner) { _onToggle.Remove(owner); }
    void RemoveAllToggleListeners() { _onToggle.Clear(); }

    void UpdateState() override { ShowState(false); }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

private:
    void ShowState(bool animated);
    void ShowTheme(bool animated);

    bool _isToggled = true;
    bool _isPointerDown = false;
    ListenerList<UiSwitch> _onToggle;
    engine::TweenSlot _tween;
    engine::TweenSlot _innerTween;
};

}  // namespace halvane
