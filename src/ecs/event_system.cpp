// Tells listeners about changes to one component.
#include "ecs/event_system.h"

#include "ecs/context.h"
#include "ecs/scope_exit.h"

namespace halvane::ecs {

// Passes collected changes on to listeners. Execute picks the buffers, Run drains the collector
// into them and filters the entities, Report copies the component's record, and Serve calls the
// listeners of one entity. The listener entities are a live group, so each report sees its current
// members.
EventSystem::EventSystem(ContextCore& context, const EventInfo& info)
    : System(info.SystemName),
      _collector(context, {{Condition::Holding(info.ComponentId), info.Kind}}),
      _context(context),
      _info(info),
      _listenerEntities(context.GroupOf(Condition::Holding(info.ListenerId)).Members),
      _buffers(context) {}

void EventSystem::Execute() {
    if (_collector.IsEmpty()) return;
    // Changed stays filled while an outer Run walks it, so a nested pass must not refill it.
    if (_buffers.Changed.empty()) return Run(_buffers);
    Buffers nested(_context);  // a listener has started another pass
    Run(nested);
}

void EventSystem::Run(Buffers& buffers) {
    // Also runs when a listener throws; entities left in Changed would send later calls down the
    // nested path.
    const ScopeExit release([&buffers] {
        buffers.Changed.Clear();
        buffers.ListenerEntities.Clear();
    });
    _collector.MoveTo(buffers.Changed);
    buffers.Changed.KeepIf([this](Entity& entity) {
        return _collector.AnyTriggerHolds(entity) &&
               (_info.Target == EventTarget::Any || entity.HasComponent(_info.ListenerId));
    });
    for (Entity* changed : buffers.Changed.Pointers()) Report(*changed, buffers);
}

void EventSystem::Report(Entity& changed, Buffers& buffers) {
    if (_listenerEntities.Count() == 0) return;
    const int id = _info.ComponentId;
    const bool isAddition = _info.Kind == Change::Added;
    if (isAddition && !changed.HasComponent(id)) return;  // an earlier call took it away

    void* values = nullptr;
    if (isAddition && changed._records[id]) {
        // One copy serves all listeners of this change, so an edit to the component by one does
        // not alter what the next reads.
        values = _context.TakeRecord(id);
        _context._info.ComponentTypes[id].Copy(values, changed._records[id]);
    }
    const ScopeExit release([&] {
        if (values) _context.ReturnRecord(id, values);
    });

    if (_info.Target == EventTarget::Self) return Serve(changed, changed, values, buffers);
    buffers.ListenerEntities.Gather(_listenerEntities);
    for (Entity* listenerEntity : buffers.ListenerEntities.Pointers()) Serve(*listenerEntity, changed, values, buffers);
}

void EventSystem::Serve(Entity& listenerEntity, Entity& changed, const void* record, Buffers& buffers) {
    // An earlier call may have taken the listener component away since the entities were gathered.
    if (!listenerEntity.HasComponent(_info.ListenerId)) return;
    ListenerList& list = listenerEntity.ListenersAt(_info.ListenerId);
    list.DropDead();
    buffers.Listeners = list.Entries();
    for (const ListenerList::Entry& listener : buffers.Listeners) {
        // Tested right before the call, as a previous listener may have ended this one's life
        // after the copy.
        if (!listener.Life.expired()) _info.Call(listener.Target, changed, record);
    }
}

}  // namespace halvane::ecs
