// The cells whose skin costs nothing but has a condition: levels to complete, time to pass, a link to follow.
#pragma once

#include "engine/scene/routine.h"
#include "meta/skins/cells/skin_selection_base.h"

namespace halvane {

class SkinSelectionLevelUnlockView final : public SkinSelectionBase, public IAnyCurrentLevelListener {
public:
    UiLabel* LevelText = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;

    void OnAnyCurrentLevel(GameEntity&, int) override { UpdateLevel(); }

private:
    void RefreshView() override;
    void UpdateLevel();
};

// Counts down while its page is shown.
class SkinSelectionTimeUnlockView final : public SkinSelectionBase {
public:
    UiLabel* RemainingTime = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;

private:
    void OnEnable() override;
    void OnDisable() override { _countdown.Stop(); }

    void RestartCountdown();
    engine::Routine CountDownTo(DateTime target);

    engine::RoutineHandle _countdown;
};

// While the text table has no link, the skin just stays locked.
class SkinSelectionInstagramUnlockView final : public SkinSelectionBase {
public:
    void Unlink() override;
    void OnQuit() override { _pendingUnlock.Complete(); }

private:
    void TryUnlock() override;

    engine::TweenSlot _pendingUnlock;
};

}  // namespace halvane
