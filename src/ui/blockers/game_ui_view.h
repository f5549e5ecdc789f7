// The views of the in-game interface, which hide while anything blocks it.
#pragma once

#include "ui/views/engine_view.h"

namespace halvane {

class GameUiView : public EngineView, public IAnyGameUiBlockersListener {
public:
    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyGameUiBlockers(GameEntity& entity, const std::set<const void*>& blockers) override;

    virtual bool IsVisible() const;
    virtual void UpdateVisible();
};

// Also hides for the blockers of the framework's own controls.
class DefaultGameUiView : public GameUiView, public IAnyDefaultGameUiBlockersListener {
public:
    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyDefaultGameUiBlockers(GameEntity& entity, const std::set<const void*>& blockers) override;

    bool IsVisible() const override;
};

}  // namespace halvane
