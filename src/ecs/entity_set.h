// A set of entities in order of joining.
#pragma once

#include <vector>

#include "ecs/entity.h"

namespace halvane::ecs {

// A linked list threaded through a table by slot: every operation takes constant time, and none allocates once the
// table covers the context's pool.
class EntitySet {
public:
    int Count() const { return _count; }
    Entity* First() const { return _first; }

    bool Contains(const Entity& entity) const { return entity.Slot() < _links.size() && LinkOf(entity).IsMember; }

    // An entity that has left still leads on to the members after it, so a walk survives removals.
    Entity* After(const Entity& entity) const {
        Entity* next = LinkOf(entity).Next;
        while (next && !LinkOf(*next).IsMember) next = LinkOf(*next).Next;
        return next;
    }

    // The entity must not be a member.
    void Add(Entity& entity) {
        if (entity.Slot() >= _links.size()) _links.resize(entity.Slot() + 1);
        LinkOf(entity) = {_last, nullptr, true};
        (_last ? LinkOf(*_last).Next : _first) = &entity;
        _last = &entity;
        ++_count;
    }

    // The entity must be a member.
    void Remove(const Entity& entity) {
        Link& link = LinkOf(entity);
        (link.Previous ? LinkOf(*link.Previous).Next : _first) = link.Next;
        (link.Next ? LinkOf(*link.Next).Previous : _last) = link.Previous;
        link.IsMember = false;
        --_count;
    }

private:
    struct Link {
        Entity* Previous = nullptr;
        Entity* Next = nullptr;
        bool IsMember = false;
    };

    Link& LinkOf(const Entity& entity) { return _links[entity.Slot()]; }
    const Link& LinkOf(const Entity& entity) const { return _links[entity.Slot()]; }

    std::vector<Link> _links;
    Entity* _first = nullptr;
    Entity* _last = nullptr;
    int _count = 0;
};

}  // namespace halvane::ecs
