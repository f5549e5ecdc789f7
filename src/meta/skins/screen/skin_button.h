// The button that opens the skin screen. It calls for attention while a skin is new or can be afforded.
#pragma once

#include "ui/widgets/buttons.h"

namespace halvane {

class Builder;

// Its node is switched off until the level from which skins are offered.
class SkinButton final : public engine::Behaviour,
                         public IAnyCanPurchaseThemeListener,
                         public IAnyCanPurchaseThemeRemovedListener,
                         public IAnyUnseenThemesListener,
                         public IAnyUnseenThemesRemovedListener,
                         public IAnyCurrentLevelListener {
public:
    SkinButton(UiImageButton& button, std::vector<UiAnimation*> animations)
        : _button(button), _animations(std::move(animations)) {}

    void OnAnyCanPurchaseTheme(GameEntity&, const std::string&) override { UpdateNotification(); }
    void OnAnyCanPurchaseThemeRemoved(GameEntity&) override { UpdateNotification(); }
    void OnAnyUnseenThemes(GameEntity&, const std::string&) override { UpdateNotification(); }
    void OnAnyUnseenThemesRemoved(GameEntity&) override { UpdateNotification(); }
    void OnAnyCurrentLevel(GameEntity&, int) override { UpdateVisibility(); }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateNotification(); }

    void OpenSkinScreen();
    void UpdateVisibility();
    void UpdateNotification();

    UiImageButton& _button;
    std::vector<UiAnimation*> _animations;
    Contexts& _contexts = Contexts::sharedInstance();
    ecs::ListenerEntity<GameEntity> _listener;
};

// Adds the round button "SkinButton". Only for a game that has the skin feature.
void BuildSkinButton(Builder& ui);

}  // namespace halvane
