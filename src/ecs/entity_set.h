// A set of entities in order of joining.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ecs/entity.h"

namespace halvane::ecs {

// A linked list threaded through a table by slot: every operation takes constant time, but for telling the walks under
// way, and none allocates once the table covers the context's pool.
class EntitySet {
public:
    // A walk in order of joining, during which the walker may change the set. It meets every entity that is a member
    // when the walk begins and still is when its turn comes exactly once. An entity that leaves and joins again is met
    // at its new place, unless the walk has met it already. One that joins during the walk is met too, unless its
    // object is one that the walk met before it left: a context reuses the object of a destroyed entity.
    class Walk {
    public:
        Walk() = default;  // at the end
        explicit Walk(const EntitySet& set) : _set(&set) {
            _set->_walks.push_back(this);
            Arrive(set._first);
        }
        Walk(const Walk& other) { *this = other; }
        Walk& operator=(const Walk& other);
        ~Walk() { Stop(); }

        // Null at the end.
        Entity* Current() const { return _current; }
        void Advance();

    private:
        friend class EntitySet;

        void Arrive(Entity* entity);
        void Stop();
        void Leaving(const Entity& entity);
        void Joined(Entity& entity) {
            if (_hasLeft && !_resume) _resume = &entity;
        }

        const EntitySet* _set = nullptr;  // null once at the end
        Entity* _current = nullptr;
        bool _hasLeft = false;                   // whether the current entity has left since the walk met it
        Entity* _resume = nullptr;               // then the member that the walk goes on to
        std::uint64_t _reached = 0;              // the join number of the current entity
        std::vector<std::uint32_t> _metAndLeft;  // the slots of entities that were met and have left
    };

    EntitySet() = default;
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    int Count() const { return _count; }
    Entity* First() const { return _first; }

    bool Contains(const Entity& entity) const { return entity.Slot() < _links.size() && LinkOf(entity).IsMember; }

    // The member after a member: for loops that change nothing. The others take a Walk.
    Entity* After(const Entity& entity) const { return LinkOf(entity).Next; }

    // The entity must not be a member.
    void Add(Entity& entity) {
        if (entity.Slot() >= _links.size()) _links.resize(entity.Slot() + 1);
        LinkOf(entity) = {_last, nullptr, ++_joins, true};
        (_last ? LinkOf(*_last).Next : _first) = &entity;
        _last = &entity;
        ++_count;
        if (!_walks.empty()) TellJoined(entity);
    }

    // The entity must be a member.
    void Remove(const Entity& entity) {
        if (!_walks.empty()) TellLeaving(entity);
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
        std::uint64_t Joined = 0;  // numbers the joins, so that it grows along the list
        bool IsMember = false;
    };

    Link& LinkOf(const Entity& entity) { return _links[entity.Slot()]; }
    const Link& LinkOf(const Entity& entity) const { return _links[entity.Slot()]; }

    [[gnu::noinline, gnu::cold]] void TellJoined(Entity& entity) {
        for (Walk* walk : _walks) walk->Joined(entity);
    }
    [[gnu::noinline, gnu::cold]] void TellLeaving(const Entity& entity) {
        for (Walk* walk : _walks) walk->Leaving(entity);
    }

    std::vector<Link> _links;
    Entity* _first = nullptr;
    Entity* _last = nullptr;
    int _count = 0;
    std::uint64_t _joins = 0;
    mutable std::vector<Walk*> _walks;  // those under way
};

inline EntitySet::Walk& EntitySet::Walk::operator=(const Walk& other) {
    if (this == &other) return *this;
    Stop();
    _set = other._set;
    _current = other._current;
    _hasLeft = other._hasLeft;
    _resume = other._resume;
    _reached = other._reached;
    _metAndLeft = other._metAndLeft;
    if (_set) _set->_walks.push_back(this);
    return *this;
}

inline void EntitySet::Walk::Advance() {
    Entity* next = _hasLeft ? _resume : _set->After(*_current);
    while (next && std::ranges::find(_metAndLeft, next->Slot()) != _metAndLeft.end()) next = _set->After(*next);
    Arrive(next);
}

inline void EntitySet::Walk::Arrive(Entity* entity) {
    _current = entity;
    _hasLeft = false;
    _resume = nullptr;
    if (entity) {
        _reached = _set->LinkOf(*entity).Joined;
    } else {
        Stop();
    }
}

inline void EntitySet::Walk::Stop() {
    if (!_set) return;
    auto& walks = _set->_walks;
    walks.erase(std::find(walks.rbegin(), walks.rend(), this).base() - 1);
    _set = nullptr;
}

// The set has yet to unlink the entity, so its neighbours are still in place.
inline void EntitySet::Walk::Leaving(const Entity& entity) {
    const Link& link = _set->LinkOf(entity);
    if (&entity == _resume) _resume = link.Next;
    if (&entity == _current && !_hasLeft) {
        _hasLeft = true;
        _resume = link.Next;
    }
    if (link.Joined <= _reached) _metAndLeft.push_back(entity.Slot());
}

}  // namespace halvane::ecs
