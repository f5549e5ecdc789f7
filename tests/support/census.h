// Counts what the running app holds, to show that nothing piles up.
#pragma once

#include <map>
#include <string>

#include "contexts/contexts.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace halvane::test {

// Reads the singletons as they stand, so an engine must be running. The entities of six contexts
// are added into one figure, and the fixed keys let a count taken before some repeated action be
// compared with one taken after it.
inline std::map<std::string, double> CountLivingThings() {
    const Contexts& all = Contexts::sharedInstance();
    return {{"entities", all.app.Count() + all.audio.Count() + all.config.Count() + all.game.Count() +
                             all.gameState.Count() + all.input.Count()},
            {"nodes", engine::Scene::Instance().NodeCount()},
            {"bodies", engine::Physics::Instance().BodyCount()},
            {"colliders", engine::Physics::Instance().ColliderCount()},
            {"tweens", engine::Tweens::Instance().LiveCount()}};
}

}  // namespace halvane::test
