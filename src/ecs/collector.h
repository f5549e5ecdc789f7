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
    const std::vector<Entity*>& Entities() const { return _entities.Pointers(); }

    // Whether one of the changes that the collector looks for is still in force for the entity.
    bool AnyTriggerHolds(const Entity& entity) const {
        for (const Source& source : _sources) {
            if (source.Kind == Change::AddedOrRemoved) return true;
            const bool isMember = source.SoleId >= 0 ? entity.IsEnabled() && entity.HasComponent(source.SoleId)
                                                     : source.Group->Members.Contains(entity);
            if (isMember == (source.Kind == Change::Added)) return true;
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

    // Hands over those for which a trigger still holds, and releases the rest, in one pass. It runs no code of the
    // caller's, so nothing can be collected meanwhile.
    [[gnu::always_inline]] void MoveHoldingTo(EntityListCore& list) {
        for (Entity* entity : _entities.Pointers()) {
            _marks[entity->Slot()].IsCollected = false;
            if (AnyTriggerHolds(*entity)) {
                list.AddHeld(*entity);
            } else {
                entity->Unhold();
            }
        }
        _entities.Forget();
    }

    void Collect(Entity& entity) {
        if (!TryCollect(entity)) CollectAtNewSlot(entity);
    }

    // Collects the entity unless its slot is beyond those that the collector has met, which takes Collect. It calls
    // nothing, so a loop over many collectors need not keep its state safe from calls.
    [[gnu::always_inline]] bool TryCollect(Entity& entity) {
        if (entity.Slot() >= _marks.size()) [[unlikely]]
            return false;
        if (!std::exchange(_marks[entity.Slot()].IsCollected, true)) _entities.AddWithinCapacity(entity);
        return true;
    }

private:
    struct Source {
        GroupCore* Group;
        Change Kind;
        int SoleId;  // see Condition::SoleId: membership is then read off the entity itself
    };

    struct Mark {
        bool IsCollected = false;
    };

    // The list never holds more entities than there are marks, so it grows with them, by doubling as they do, and
    // only a collection at a slot beyond them allocates.
    [[gnu::noinline]] void CollectAtNewSlot(Entity& entity) {
        _marks.resize(entity.Slot() + 1);
        _entities.Reserve(_marks.capacity());
        TryCollect(entity);
    }

    void Unmark() {
        for (Entity* entity : _entities.Pointers()) _marks[entity->Slot()].IsCollected = false;
    }

    EntityListCore _entities;
    std::vector<Mark> _marks;  // by slot
    std::vector<Source> _sources;
    ContextCore* _context;
    std::weak_ptr<const void> _contextLife;
    bool _isActive = false;
};

}  // namespace halvane::ecs
