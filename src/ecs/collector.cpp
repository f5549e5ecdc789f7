// Remembers which entities have changed.
#include "ecs/collector.h"

#include "ecs/context.h"

namespace halvane::ecs {

Collector::Collector(ContextCore& context, std::vector<TriggerCore> triggers)
    : _entities(context), _triggers(std::move(triggers)), _context(context), _contextLife(context.Life()) {
    Activate();
}

Collector::~Collector() {
    if (!_contextLife.expired()) Deactivate();
}

bool Collector::AnyTriggerHolds(const Entity& entity) const {
    for (const TriggerCore& trigger : _triggers) {
        if (trigger.Holds(entity.Components())) return true;
    }
    return false;
}

void Collector::Activate() {
    if (std::exchange(_isActive, true)) return;
    for (const TriggerCore& trigger : _triggers)
        _context.GroupOf(trigger.When).Watchers.push_back({this, trigger.Kind});
}

void Collector::Deactivate() {
    if (!std::exchange(_isActive, false)) return;
    for (const TriggerCore& trigger : _triggers) {
        std::erase_if(_context.GroupOf(trigger.When).Watchers,
                      [this](const GroupCore::Watcher& watcher) { return watcher.Target == this; });
    }
    Clear();
}

void Collector::Clear() {
    for (Entity* entity : _entities.Pointers()) _isCollected[entity->Slot()] = false;
    _entities.Clear();
}

}  // namespace halvane::ecs
