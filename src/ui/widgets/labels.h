// Themed text from the text table, and the links in it.
#pragma once

#include <algorithm>

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/text.h"
#include "ui/widgets/listener_list.h"
#include "ui/widgets/ui_element.h"

namespace halvane {

class BaseLabel : public UiWidget<engine::Behaviour>, public IAnyLocalizationListener {
public:
    // While true, the key's text replaces whatever is shown each time the label is enabled or the language changes.
    bool IsLocalizable = true;

    virtual const std::string& Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    const std::string& LocalizeTextKey() const { return _localizeTextKey; }
    void SetLocalizeTextKey(std::string_view key);
    void Localize();

    void OnAnyLocalization(AppEntity&, const std::shared_ptr<const Localization>&) override { Localize(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _listener.Reset(); }

    // The entry for the current language, or null.
    template <class Overwrite>
    static const Overwrite* FindOverwrite(const std::vector<Overwrite>& overwrites) {
        if (overwrites.empty()) return nullptr;
        const auto found = std::ranges::find(overwrites, CurrentLanguage(), &Overwrite::Language);
        return found != overwrites.end() ? &*found : nullptr;
    }

    FontPtr _initialFont;

private:
    static std::string CurrentLanguage();

    std::string _localizeTextKey;
    ecs::ListenerEntity<AppEntity> _listener;
};

class UiLabel final : public BaseLabel {
public:
    engine::Text* Label = nullptr;
    UiLabelStyle Style = UiLabelStyle::Copy;

    const std::string& Text() const override { return Label->GetText(); }
    // Also applies the language's font, themeable or not.
    void SetText(std::string_view text) override;
    Color GetColor() const override { return Label->GetColor(); }
    void SetColor(Color color) override { Label->SetColor(color); }
    engine::RectTransform& GetRect() const { return Label->GetRect(); }

    void UpdateState() override;

private:
    void OnCreate() override { _initialFont = Label->GetFont(); }

    FontPtr GetFont(const FontPtr& styleFont) const;
};

// Passes on every click on its node.
class OnPointerClickHandler final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    ListenerList<const engine::PointerEvent> OnPointerClicked;

    void OnPointerClick(const engine::PointerEvent& event) override { OnPointerClicked.Call(event); }
};

// Opens the link of a label that was clicked.
class UiLabelLink final : public engine::Behaviour {
public:
    OnPointerClickHandler* ClickHandler = nullptr;
    UiLabel* Label = nullptr;
    bool UseTextAsLink = false;  // the address is the link's visible text rather than its id

private:
    void OnCreate() override;
    void OnLinkClick(Vector2 screenPoint) const;
};

}  // namespace halvane
