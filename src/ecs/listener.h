// Lists of listeners that never dangle.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace halvane::ecs {

// The virtual base of every listener interface. Its token tells the lists when the object has died.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() = default;

private:
    friend class ListenerList;
    std::shared_ptr<const void> _listenerToken;  // made at the first registration
};

// Listeners in order of registration; one may occur several times.
class ListenerList {
public:
    struct Entry {
        void* Target;  // points at the interface of the list
        std::weak_ptr<const void> Life;
    };

    void Add(void* target, Listener& listener);
    void RemoveFirst(const void* target);
    void DropDead();

    const std::vector<Entry>& Entries() const { return _entries; }
    void clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

// The one field of a listener component.
template <class Interface>
struct Listeners : ListenerList {
    void Add(Interface& listener) { ListenerList::Add(&listener, listener); }
};

}  // namespace halvane::ecs
