/*
 * Connects a widget with the theme and with the enabled state around it. The element listens for
 * themes only while it is enabled, and passes changes on to the widget of its node. A change of
 * the enabled state is announced one level down, while the combined state is worked out upwards
 * whenever it is asked for.
 */
#include "ui/widgets/ui_element.h"

namespace halvane {

UiElement& UiElement::Of(engine::Node& node) {
    UiElement* const element = node.Get<UiElement>();
    return element ? *element : node.Add<UiElement>();
}

const IThemeConfig& UiElement::Theme() const {
    // An element that is not running hears of no new theme, so it cannot trust the one it has.
    if (!_themeConfig || !IsRunning()) _themeConfig = Contexts::sharedInstance().config.themeConfig().value;
    return *_themeConfig;
}

void UiElement::SetEnabled(bool isEnabled) {
    // The exchange stores the new value and gives the old one, so setting the same value again
    // notifies no one.
    if (std::exchange(_isEnabled, isEnabled) == isEnabled) return;
    if (IUiElementDelegate* const widget = Delegate()) widget->OnEnabledChanged(isEnabled);
    for (UiElement* child : GetTopLevelChildren(GetNode())) child->ParentEnabledChanged(isEnabled);
}

bool UiElement::IsEnabledInHierarchy() const {
    if (!_isEnabled) return false;
    const engine::Node* const parent = GetNode().Parent();
    const UiElement* const above = parent ? parent->Get<UiElement>() : nullptr;
    // If this element and its parent are enabled but the grandparent is not, the recursion gives
    // false.
    return !above || above->IsEnabledInHierarchy();
}

void UiElement::ParentEnabledChanged(bool isEnabled) {
    if (IUiElementDelegate* const widget = Delegate()) widget->OnParentEnabledChanged(isEnabled);
}

void UiElement::OnAnyThemeConfig(ConfigEntity&, const std::shared_ptr<const IThemeConfig>& theme) {
    _themeConfig = theme;
    if (IUiElementDelegate* const widget = Delegate()) widget->OnThemeChanged(*theme);
}

void UiElement::OnEnable() {
    // Drops a theme fetched while disabled, so the next call of Theme() reads the current one.
    _themeConfig.reset();
    _listener.Create(Contexts::sharedInstance().config).AddAnyThemeConfigListener(*this);
}

void UiElement::OnDisable() {
    _themeConfig.reset();
    _listener.Reset();
}

std::vector<UiElement*> UiElementExtension::GetTopLevelChildren(const engine::Node& parent) {
    std::vector<UiElement*> elements;
    for (const engine::Node* child : parent.Children()) {
        if (auto* element = child->Get<UiElement>()) elements.push_back(element);
    }
    return elements;
}

}  // namespace halvane
