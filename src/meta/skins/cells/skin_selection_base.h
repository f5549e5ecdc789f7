// What every cell of the skin screen does: shows whether its skin is locked, owned, new or selected, and selects it.
#pragma once

#include "meta/skins/skin_data.h"
#include "ui/views/engine_view.h"
#include "ui/widgets/buttons.h"

namespace halvane {

// The parts of a cell's template.
struct SkinSelectionView {
    engine::Node* Lock = nullptr;          // shown while the skin is locked
    engine::Node* Selected = nullptr;      // shown while it is in use
    engine::Node* Outline = nullptr;       // shown while it is owned
    engine::Node* UnlockBorder = nullptr;  // the light of the roulette
    std::vector<UiAnimation*> Animations;  // play while it is new
    engine::Image* Icon = nullptr;
    UiLabel* Name = nullptr;
};

// Gives the player the skin and puts it in use. It needs no cell, for a video may outlast the screen.
void AwardSkin(GameEntity& skin);

// Linked to the skin's entity. A subclass for each unlock type adds the way to get the skin.
class SkinSelectionBase : public EngineView,
                          public ISkinUnlockedListener,
                          public ISkinUnlockedRemovedListener,
                          public ISkinSeenListener,
                          public ISkinSeenRemovedListener,
                          public IAnySkinSelectedListener {
public:
    UiButton* Button = nullptr;  // the whole cell
    SkinSelectionView View;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;

    // Puts the skin in use, and marks it seen.
    void ApplySkin();
    void SetUnlockBorderActive(bool active) { View.UnlockBorder->SetActive(active); }
    // For the moment at which the player has won the skin.
    virtual void PlayUnlockAnimation();

    void OnSkinUnlocked(GameEntity&) override { RefreshView(); }
    void OnSkinUnlockedRemoved(GameEntity&) override { RefreshView(); }
    void OnSkinSeen(GameEntity&) override { UpdateSeen(); }
    void OnSkinSeenRemoved(GameEntity&) override { UpdateSeen(); }
    void OnAnySkinSelected(GameEntity& selection, const std::string& type, const std::string& id) override;

protected:
    // These need the cell to be linked.
    GameEntity& Skin() const { return *LinkedEntity(); }
    bool IsOwned() const { return Skin().isSkinUnlocked(); }

    virtual void RefreshView();
    // A click while the skin is locked.
    virtual void TryUnlock() {}
    void OnClicked();

    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateUnlocked();
    void UpdateSeen();
    void UpdateSelected();

    engine::TweenSlot _punch;
};

}  // namespace halvane
