// Lists of listeners that never dangle.
#include "ecs/listener.h"

#include <algorithm>

namespace halvane::ecs {

void ListenerList::Add(void* target, Listener& listener) {
    DropDead();
    if (!listener._listenerToken) listener._listenerToken = std::make_shared<char>();
    _entries.push_back({target, listener._listenerToken});
}

void ListenerList::RemoveFirst(const void* target) {
    DropDead();  // a dead listener may have had the same address
    auto found = std::ranges::find(_entries, target, &Entry::Target);
    if (found != _entries.end()) _entries.erase(found);
}

void ListenerList::DropDead() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.Life.expired(); });
}

}  // namespace halvane::ecs
