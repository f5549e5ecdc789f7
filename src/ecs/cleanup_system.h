// Ends a one-frame component in the cleanup step.
#pragma once

#include "ecs/context.h"
#include "ecs/system.h"

namespace halvane::ecs {

enum class CleanupMode { DestroyEntity, RemoveComponent };

class CleanupSystem final : public System {
public:
    CleanupSystem(std::string name, ContextCore& context, int id, CleanupMode mode)
        : System(std::move(name)), _holders(context.GroupOf(Condition::Holding(id)).Members), _id(id), _mode(mode) {}

    // Either way the entity leaves the group, and no callback runs that could add another.
    void Cleanup() override {
        while (Entity* entity = _holders.First()) {
            _mode == CleanupMode::DestroyEntity ? entity->Destroy() : entity->RemoveComponent(_id);
        }
    }

private:
    const EntitySet& _holders;
    int _id;
    CleanupMode _mode;
};

}  // namespace halvane::ecs
