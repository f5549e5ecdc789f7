// The four kinds of button. They behave alike, and differ in what they colour.
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "ui/animations/ui_animation.h"
#include "ui/widgets/images.h"
#include "ui/widgets/labels.h"

namespace halvane {

class UiButtonBase : public UiWidget<>,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    // While false it ignores the pointer and looks the same; Element().SetEnabled(false) also greys it.
    bool IsInteractable = true;
    UiImage* HitArea = nullptr;            // optional; made invisible
    engine::Node* Face = nullptr;          // optional; sinks a little while the button is held
    std::vector<UiAnimation*> Animations;  // play while the button is enabled

    // The listener takes the button, or nothing, and is forgotten with its owner. It may change the listeners.
    template <class Listener>
    void AddClickListener(const Trackable& owner, Listener listener) {
        _onClick.Add(owner, std::move(listener));
    }
    // Removes the listener that this owner added last.
    void RemoveClickListener(const Trackable& owner) { _onClick.Remove(owner); }
    void RemoveAllClickListeners() { _onClick.Clear(); }

    // A button that nobody listens to does not respond.
    bool RespondsToInteraction() const;

    void UpdateState() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    enum class Look { Up, Down, Disabled };

    static Color ColorOf(const UiImageButtonStyleContent& style, Look look);

private:
    virtual void ShowLook(Look look) = 0;
    virtual const SoundPtr& Sound() const { return Theme().UiImageButton.Sound; }
    virtual float ClickPitch() const { return Theme().UiImageButton.Pitch; }

    void OnCreate() override;
    void OnDisable() override;

    void ShowRestingLook();

    ListenerList<UiButtonBase> _onClick;
    bool _isHeld = false;
    engine::TweenSlot _release;
};

class UiButton final : public UiButtonBase {
public:
    UiLabel* Label = nullptr;  // optional
    UiImage* Image = nullptr;
    UiImage* Icon = nullptr;                 // optional; takes the colour of the style's label
    engine::CanvasGroup* Content = nullptr;  // optional; what is on its face, faded while it is disabled
    UiButtonStyle Style = UiButtonStyle::Button;

    const std::string& Text() const { return Label->Text(); }
    void SetText(std::string_view text) { Label->SetText(text); }
    const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
    void SetLocalizeTextKey(std::string_view key) { Label->SetLocalizeTextKey(key); }

private:
    void ShowLook(Look look) override;
    const SoundPtr& Sound() const override { return Theme().StyleOf(Style).Sound; }
    float ClickPitch() const override { return Theme().StyleOf(Style).Pitch; }
};

class UiImageButton final : public UiButtonBase {
public:
    UiImage* Image = nullptr;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

private:
    void ShowLook(Look look) override { Image->SetColor(ColorOf(Theme().UiImageButton, look)); }
};

class UiRawImageButton final : public UiButtonBase {
public:
    UiRawImage* Image = nullptr;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

private:
    void ShowLook(Look look) override { Image->SetColor(ColorOf(Theme().UiImageButton, look)); }
};

// A button of the bottom bar, which fades instead of changing colour.
class UiBottomUiButton final : public UiButtonBase {
public:
    UiImage* Frame = nullptr;
    UiImage* Icon = nullptr;
    UiLabel* Label = nullptr;
    engine::CanvasGroup* CanvasGroup = nullptr;
    UiBottomUiButtonStyle Style = UiBottomUiButtonStyle::BottomUiButton;

    const std::string& Text() const { return Label->Text(); }
    void SetText(std::string_view text) { Label->SetText(text); }
    const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
    void SetLocalizeTextKey(std::string_view key) { Label->SetLocalizeTextKey(key); }

private:
    void ShowLook(Look look) override;
    const SoundPtr& Sound() const override { return Theme().BottomUiButton.Sound; }
    float ClickPitch() const override { return 0; }
};

}  // namespace halvane
