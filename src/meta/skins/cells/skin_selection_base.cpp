/*
 * Keeps one cell in step with its skin's entity. Link subscribes the cell to the entity's flags
 * and to the selection, fills in the picture and the name, and draws the state once; after that
 * the listeners redraw what has changed. A click goes to ApplySkin when the skin is owned, and
 * otherwise to the TryUnlock of the subclass. AwardSkin touches only the entity, so a linked cell
 * hears of it through the same listeners.
 */
#include "meta/skins/cells/skin_selection_base.h"

#include "app/audio/audio_requests.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/node_tweens.h"
#include "meta/skins/skin_service.h"
#include "util/assets/assets.h"

namespace halvane {
namespace {

void SelectAndMarkSeen(GameEntity& skin) {
    SkinService::SelectSkin(*skin.skinData().Value);
    skin.isSkinSeen(true);
}

}  // namespace

void AwardSkin(GameEntity& skin) {
    skin.isSkinUnlocked(true);
    skin.isSkinUnlockable(false);
    SelectAndMarkSeen(skin);
}

void SkinSelectionBase::Link(Contexts& contexts, GameEntity& entity) {
    // Comes first, because RefreshView below reads the linked entity and the contexts.
    EngineView::Link(contexts, entity);
    entity.AddSkinUnlockedListener(*this);
    entity.AddSkinUnlockedRemovedListener(*this);
    entity.AddSkinSeenListener(*this);
    entity.AddSkinSeenRemovedListener(*this);
    entity.AddAnySkinSelectedListener(*this);

    const SkinData& skin = *entity.skinData().Value;
    View.Icon->SetSprite(skin.Icon);
    View.Name->SetLocalizeTextKey(skin.LocalizedName);
    RefreshView();
}

void SkinSelectionBase::Unlink() {
    // The listeners come off before the base class unlinks, while the entity can still be reached.
    // A cell without an entity has none to remove.
    if (GameEntity* const skin = LinkedEntity()) {
        skin->RemoveSkinUnlockedListener(*this);
        skin->RemoveSkinUnlockedRemovedListener(*this);
        skin->RemoveSkinSeenListener(*this);
        skin->RemoveSkinSeenRemovedListener(*this);
        skin->RemoveAnySkinSelectedListener(*this);
    }
    EngineView::Unlink();
}

void SkinSelectionBase::ApplySkin() {
    SelectAndMarkSeen(Skin());
}

void SkinSelectionBase::PlayUnlockAnimation() {
    CreateGameAudio(_contexts->audio, Assets::Load<engine::AudioClip>(true, "Unlock"));
    // Ends a punch that is still running, so that the new one starts from the resting scale and
    // not from a swollen one.
    _punch.Complete();
    _punch = engine::PunchScale(GetNode(), {0.14f, 0.14f, 0}, 0.7f, 5, 0.4f);
}

void SkinSelectionBase::OnAnySkinSelected(GameEntity&, const std::string& type, const std::string&) {
    // Each skin type has a selection of its own, so a choice of another type cannot change this
    // cell.
    if (!LinkedEntity() || type != Skin().skinType().Value) return;
    UpdateSelected();
    UpdateSeen();
}

void SkinSelectionBase::RefreshView() {
    UpdateUnlocked();
    UpdateSeen();
    UpdateSelected();
}

void SkinSelectionBase::OnClicked() {
    if (!LinkedEntity()) return;
    if (IsOwned()) {
        ApplySkin();
    } else {
        TryUnlock();
    }
}

void SkinSelectionBase::OnCreate() {
    Button->AddClickListener(*this, [this] { OnClicked(); });
}

// Hiding the page has stopped the animations.
void SkinSelectionBase::OnEnable() {
    // The node can be enabled before it has a skin, and UpdateSeen would dereference it.
    if (LinkedEntity()) UpdateSeen();
}

void SkinSelectionBase::UpdateUnlocked() {
    View.Lock->SetActive(!IsOwned());
    View.Outline->SetActive(IsOwned());
}

void SkinSelectionBase::UpdateSeen() {
    // The theme named in the config never counts as new, even while it is owned and its seen flag
    // is unset.
    const bool isNew = IsOwned() && !Skin().isSkinSeen() && Skin().skinId().Value != _contexts->config.theme().Id;
    UiAnimationExtensions::Toggle(View.Animations, isNew);
}

void SkinSelectionBase::UpdateSelected() {
    // With nothing selected for this type the result is null, and the mark is off.
    const GameEntity* const selection = _contexts->game.GetEntityWithSkinSelected(Skin().skinType().Value);
    View.Selected->SetActive(selection && selection->skinSelected().Id == Skin().skinId().Value);
}

}  // namespace halvane
