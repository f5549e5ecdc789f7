// Remembers which entities have changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/entity_list.h"
#include "ecs/group.h"

namespace halvane::ecs {

// Active from its construction. It holds each entity once, in order of first change, and may outlive its context.
class Collector {
public:
    Collector(ContextCore& context, const std::vector<TriggerCore>& triggers);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    bool IsEmpty() const { return _entities.empty(); }

    // Whether one of the changes that the collector looks for is still in force for the entity.
    bool AnyTriggerHolds(const Entity& entity) const {
        for (const auto& [group, kind] : _sources) {
            if (kind == Change::AddedOrRemoved || group->Members.Contains(entity) == (kind == Change::Added))
                return true;
        }
        return false;
    }

    void Activate();

    // Stops collecting and forgets what was collected.
    void Deactivate();
    void Clear();

    // Hands over what was collected.
    void MoveTo(EntityListCore& list) {
        Unmark();
        list.TakeAll(_entities);
    }

    void Collect(Entity& entity) {
        if (entity.Slot() >= _marks.size()) [[unlikely]]
            CoverSlot(entity.Slot());
        if (!std::exchange(_marks[entity.Slot()].IsCollected, true)) _entities.Add(entity);
    }

private:
    struct Source {
        GroupCore* Group;
        Change Kind;
    };

    struct Mark {
        bool IsCollected = false;
    };

    [[gnu::noinline]] void CoverSlot(std::uint32_t slot) { _marks.resize(slot + 1); }

    void Unmark() {
        for (Entity* entity : _entities.Pointers()) _marks[entity->Slot()].IsCollected = false;
    }

    EntityListCore _entities;
    std::vector<Mark> _marks;  // by slot
    std::vector<Source> _sources;
    std::weak_ptr<const void> _contextLife;
    bool _isActive = false;
};

}  // namespace halvane::ecs
