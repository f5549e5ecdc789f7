// Tells whoever is interested that a ring has reached the hole.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace halvane::belvex {

// Lives as long as the game object. Any thread may subscribe and unsubscribe; the calls come on the main thread.
class RingEvents : public Service<RingEvents> {
public:
    using OnPerfect = std::function<void(int ringId)>;

    // A subscription also ends with its owner.
    static void AddOnPerfect(const Trackable& owner, OnPerfect callback);
    static void RemoveOnPerfect(const Trackable& owner);
    static void TriggerPerfect(int id);

private:
    struct Subscriber {
        Ref<const Trackable> Owner;
        OnPerfect Callback;
    };

    std::mutex _lock;
    std::vector<Subscriber> _subscribers;
};

}  // namespace halvane::belvex
