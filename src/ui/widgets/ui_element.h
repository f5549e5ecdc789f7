// What every widget has beside it: the current theme, and an enabled state that reaches down the hierarchy.
#pragma once

#include <vector>

#include "contexts/contexts.h"
#include "engine/canvas/canvas_behaviour.h"
#include "ui/theme/theme_config.h"

namespace halvane {

class IUiElementDelegate {
public:
    virtual void OnEnabledChanged(bool isEnabled) = 0;
    virtual void OnParentEnabledChanged(bool isEnabled) = 0;
    virtual void OnThemeChanged(const IThemeConfig& theme) = 0;

protected:
    ~IUiElementDelegate() = default;
};

class UiElement final : public engine::Behaviour, public IAnyThemeConfigListener {
public:
    // The node's element, which is added when it has none.
    static UiElement& Of(engine::Node& node);

    // While false, the widget keeps the sprites, colours and fonts that its template gave it.
    bool IsThemeable = true;

    const IThemeConfig& Theme() const;
    // The first widget on this node, or null.
    IUiElementDelegate* Delegate() const { return GetNode().Get<IUiElementDelegate>(); }

    // Whether the widget can be used; a disabled one is still shown. A change is told to this node's widget and to
    // those of its direct children.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    // Looks upwards only as far as the first ancestor without an element.
    bool IsEnabledInHierarchy() const;
    void ParentEnabledChanged(bool isEnabled);

    void OnAnyThemeConfig(ConfigEntity& entity, const std::shared_ptr<const IThemeConfig>& theme) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isEnabled = true;
    mutable std::shared_ptr<const IThemeConfig> _themeConfig;
    ecs::ListenerEntity<ConfigEntity> _listener;
};

inline namespace UiElementExtension {

// The elements of the direct children, in their order.
std::vector<UiElement*> GetTopLevelChildren(const engine::Node& parent);

}  // namespace UiElementExtension

// Makes a behaviour a widget: whatever may have changed its look, it answers with UpdateState.
template <class Base = engine::CanvasBehaviour>
class UiWidget : public Base, public IUiElementDelegate {
public:
    UiElement& Element() const {
        if (!_uiElement) _uiElement = &UiElement::Of(this->GetNode());
        return *_uiElement;
    }

    virtual void UpdateState() = 0;

    void OnEnabledChanged(bool) final { UpdateState(); }
    void OnParentEnabledChanged(bool) final { UpdateState(); }
    void OnThemeChanged(const IThemeConfig&) final { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }

    const IThemeConfig& Theme() const { return Element().Theme(); }

private:
    mutable UiElement* _uiElement = nullptr;
};

}  // namespace halvane
