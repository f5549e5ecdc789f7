// A view on one of the modal stacks, which shows, hides, suspends and resumes as its stack asks.
#pragma once

#include <functional>

#include "ui/views/engine_view.h"

namespace halvane {

class ModalEngineView : public EngineView, public ITopModalListener, public ITopModalRemovedListener {
public:
    using Completion = std::function<void(ModalEngineView& view)>;

    void Link(Contexts& contexts, GameEntity& entity) override;

    void OnTopModal(GameEntity& entity) override;
    void OnTopModalRemoved(GameEntity& entity) override;
    // The view is destroyed or pooled only when it has finished hiding.
    void OnDestroyed(GameEntity& entity) override;

    // These switch the node on or off and complete at once; screens and popups add their animations.
    virtual void Show(Completion onComplete = {});
    virtual void Hide(Completion onComplete = {});
    virtual void Suspend(Completion onComplete = {});
    virtual void Resume(Completion onComplete = {});

private:
    void SwitchTo(bool active, const Completion& onComplete);
};

}  // namespace halvane
