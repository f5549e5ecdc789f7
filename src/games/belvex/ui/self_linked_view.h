// The base of views that are parts of another template, and so have no entity that asked for them.
#pragma once

#include "ui/views/engine_view.h"

namespace halvane::belvex {

// Links itself to a new Game entity, which ends with it.
class SelfLinkedView : public EngineView {
protected:
    void OnCreate() override {
        Contexts& contexts = Contexts::sharedInstance();
        Link(contexts, contexts.game.CreateEntity());
    }

    void OnDestroy() override {
        if (GameEntity* const entity = LinkedEntity()) entity->Destroy();
    }
};

}  // namespace halvane::belvex
