// The cross-promotion tile: plays the clips of the maker's other apps in turn, and opens the store when it is tapped.
#pragma once

#include "app/config/xpromo_entry.h"
#include "contexts/contexts.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "engine/video/video_player.h"

namespace halvane {

class Builder;
class UiLabel;

// It switches itself off as it is created, and runs once its template switches it on again. An entry whose clip is
// missing or broken is dropped; without entries, as with ads disabled, it stays off and its parent takes no room.
class XpromoView final : public engine::CanvasBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public IAnyAppPausedRemovedListener {
public:
    engine::VideoPlayer* VideoPlayer = nullptr;
    UiLabel* Title = nullptr;
    engine::CanvasGroup* CanvasGroup = nullptr;
    Vector3 ShowAnimationPositionOffset{600, -400, 0};
    Vector3 ShowAnimationRotationOffset{0, 0, -180};
    float ShowDelay = 0;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnAnyAppPausedRemoved(AppEntity&) override { VideoPlayer->Play(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetOffered(bool offered);
    // The index wraps. Returns false when no entry is left.
    bool ShowEntry(std::size_t index);
    void DropCurrentEntry();
    void PlayEntrance();

    Vector2 _initialPosition{};
    Quaternion _initialRotation{};
    Vector3 _initialScale{1};
    std::vector<XpromoEntry> _xpromoEntries;
    std::size_t _currentEntry = 0;
    engine::SequenceSlot _showTween;
    engine::LayoutElement* _layoutElement = nullptr;  // of the parent
    ecs::ListenerEntity<AppEntity> _listener;
};

// Adds the tile "XpromoTile" to the row or column that is being built.
void BuildXpromoTile(Builder& ui);

}  // namespace halvane
