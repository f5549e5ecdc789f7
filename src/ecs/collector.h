// Remembers which entities have changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/entity_list.h"
#include "ecs/matcher.h"

namespace halvane::ecs {

// Active from its construction. It holds each entity once, in order of first change, and may outlive its context.
class Collector {
public:
    Collector(ContextCore& context, std::vector<TriggerCore> triggers);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    bool IsEmpty() const { return _entities.empty(); }
    bool AnyTriggerHolds(const Entity& entity) const;

    void Activate();

    // Stops collecting and forgets what was collected.
    void Deactivate();
    void Clear();

    // Hands over what was collected. The list must be empty.
    void MoveTo(EntityListCore& list) {
        for (Entity* entity : _entities.Pointers()) _isCollected[entity->Slot()] = false;
        _entities.Swap(list);
    }

    void Collect(Entity& entity) {
        if (entity.Slot() >= _isCollected.size()) _isCollected.resize(entity.Slot() + 1);
        if (!std::exchange(_isCollected[entity.Slot()], true)) _entities.Add(entity);
    }

private:
    EntityListCore _entities;
    std::vector<std::uint8_t> _isCollected;  // by slot
    std::vector<TriggerCore> _triggers;
    ContextCore& _context;
    std::weak_ptr<const void> _contextLife;
    bool _isActive = false;
};

}  // namespace halvane::ecs
