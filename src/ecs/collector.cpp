// Remembers which entities have changed.
#include "ecs/collector.h"

#include "ecs/context.h"

namespace halvane::ecs {

Collector::Collector(ContextCore& context, const std::vector<TriggerCore>& triggers)
    : _entities(context), _contextLife(context.Life()) {
    for (const TriggerCore& trigger : triggers) _sources.push_back({&context.GroupOf(trigger.When), trigger.Kind});
    Activate();
}

Collector::~Collector() {
    if (!_contextLife.expired()) Deactivate();
}

void Collector::Activate() {
    if (std::exchange(_isActive, true)) return;
    for (const Source& source : _sources) source.Group->Watchers.push_back({this, source.Kind});
}

void Collector::Deactivate() {
    if (!std::exchange(_isActive, false)) return;
    for (const Source& source : _sources) {
        std::erase_if(source.Group->Watchers, [this](const auto& watcher) { return watcher.Target == this; });
    }
    Clear();
}

void Collector::Clear() {
    Unmark();
    _entities.Clear();
}

}  // namespace halvane::ecs
