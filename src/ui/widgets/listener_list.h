// The click or toggle listeners of a widget.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace halvane {

// Every listener belongs to an owner, and is forgotten when the owner is gone.
template <class Sender>
class ListenerList {
public:
    // The listener takes the sender, or nothing.
    template <class Listener>
    void Add(const Trackable& owner, Listener listener) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.Owner; });
        if constexpr (std::is_invocable_v<Listener, Sender&>) {
            _entries.push_back({&owner, std::move(listener)});
        } else {
            _entries.push_back({&owner, [listener = std::move(listener)](Sender&) mutable { listener(); }});
        }
    }

    // Removes the listener that this owner added last.
    void Remove(const Trackable& owner) {
        const auto last = std::find_if(_entries.rbegin(), _entries.rend(),
                                       [&](const Entry& entry) { return entry.Owner.Get() == &owner; });
        if (last != _entries.rend()) _entries.erase(std::next(last).base());
    }

    void Clear() { _entries.clear(); }

    bool IsEmpty() const {
        return std::none_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return bool(entry.Owner); });
    }

    // Calls the listeners in the order of adding. What they add or remove counts from the next call.
    void Call(Sender& sender) const {
        const std::vector<Entry> entries = _entries;
        for (const Entry& entry : entries) {
            if (entry.Owner) entry.Listener(sender);
        }
    }

private:
    struct Entry {
        Ref<const Trackable> Owner;
        std::function<void(Sender&)> Listener;
    };

    std::vector<Entry> _entries;
};

}  // namespace halvane
