// Remembers which entities have changed.
#include "ecs/collector.h"

#include "ecs/context.h"

namespace halvane::ecs {

Collector::Collector(ContextCore& context, const std::vector<TriggerCore>& triggers)
    : _entities(context), _context(&context), _contextLife(context.Life()) {
    for (const TriggerCore& trigger : triggers) {
        // Asking for a group makes it if need be. The context never drops one, so this pointer is
        // good for as long as the context lives.
        _sources.push_back({&context.GroupOf(trigger.When), trigger.Kind, trigger.When.SoleId()});
    }
    Activate();
}

Collector::~Collector() {
    // The groups die with their context, so after that the sources must not be followed.
    if (!_contextLife.expired()) Deactivate();
}

void Collector::Activate() {
    if (std::exchange(_isActive, true)) return;
    for (const Source& source : _sources) _context->Watch(*source.Group, *this, source.Kind);
}

void Collector::Deactivate() {
    if (!std::exchange(_isActive, false)) return;
    for (const Source& source : _sources) _context->Unwatch(*source.Group, *this);
    Clear();
}

void Collector::Clear() {
    // Unmarking walks the list, so it must precede the emptying.
    Unmark();
    _entities.Clear();
}

}  // namespace halvane::ecs
