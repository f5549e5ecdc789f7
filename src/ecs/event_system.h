// Tells listeners about changes to one component.
#pragma once

#include <string>
#include <vector>

#include "ecs/collector.h"
#include "ecs/listener.h"
#include "ecs/system.h"

namespace halvane::ecs {

// Any: the listeners of every entity hear of a change. Self: only those on the changed entity.
enum class EventTarget { Any, Self };

struct EventInfo {
    const char* SystemName;
    int ComponentId;
    int ListenerId;
    EventTarget Target;
    Change Kind;
    // Calls one listener. The record is null for flags and removals.
    void (*Call)(void* listener, Entity& entity, const void* record);
};

// A call may change anything: the entities, the lists and the record are all copied before they are served.
class EventSystem final : public System {
public:
    EventSystem(ContextCore& context, const EventInfo& info);

    void Execute() override;
    void ActivateReactiveSystems() override { _collector.Activate(); }
    void DeactivateReactiveSystems() override { _collector.Deactivate(); }

private:
    struct Buffers {
        explicit Buffers(const ContextCore& context) : Changed(context), ListenerEntities(context) {}

        EntityListCore Changed;
        EntityListCore ListenerEntities;
        std::vector<ListenerList::Entry> Listeners;
    };

    void Run(Buffers& buffers);
    void Report(Entity& changed, Buffers& buffers);
    void Serve(Entity& listenerEntity, Entity& changed, const void* record, Buffers& buffers);

    Collector _collector;
    ContextCore& _context;
    EventInfo _info;
    const EntitySet& _listenerEntities;
    Buffers _buffers;
};

}  // namespace halvane::ecs
