// What the framework asks of anything that shows a Game entity.
#pragma once

#include <string>

#include "contexts/fwd.h"
#include "engine/scene/node.h"

namespace halvane {

class IView : public engine::Behaviour {
public:
    // The name of its node, which is that of its template and of its pool.
    const std::string& Name() const { return GetNode().Name(); }
    void SetName(std::string name) { GetNode().SetName(std::move(name)); }

    // A pooled view is linked again for each entity that it shows.
    virtual void Link(Contexts& contexts, GameEntity& entity) = 0;

    // The app is about to quit, and every view hears of it, active or not. One more pass of the pipeline follows, so
    // this is the last moment at which a view can grant what it still owes the player and have it saved. The views
    // of a game also hear of it just before that game's tear-down, when the app switches away from it.
    virtual void OnQuit() {}
};

}  // namespace halvane
