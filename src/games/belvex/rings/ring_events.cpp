/*
 * Keeps the subscribers under one lock and calls them outside it, so that a callback can subscribe
 * or unsubscribe without blocking itself.
 */
#include "games/belvex/rings/ring_events.h"

namespace halvane::belvex {

void RingEvents::AddOnPerfect(const Trackable& owner, OnPerfect callback) {
    const std::scoped_lock guard(Instance()._lock);
    Instance()._subscribers.push_back({&owner, std::move(callback)});
}

void RingEvents::RemoveOnPerfect(const Trackable& owner) {
    const std::scoped_lock guard(Instance()._lock);
    std::erase_if(Instance()._subscribers, [&](const Subscriber& each) { return each.Owner.Get() == &owner; });
}

void RingEvents::TriggerPerfect(int id) {
    // A copy, so that a subscriber may unsubscribe during its call.
    std::unique_lock guard(Instance()._lock);
    const std::vector<Subscriber> subscribers = Instance()._subscribers;
    guard.unlock();
    for (const Subscriber& each : subscribers) {
        // One that an earlier callback of this round has removed is still called, as long as its
        // owner lives.
        if (each.Owner) each.Callback(id);
    }
}

}  // namespace halvane::belvex
