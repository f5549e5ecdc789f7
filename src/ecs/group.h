// The entities that match a condition, kept up to date by their context.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "ecs/entity_list.h"
#include "ecs/entity_set.h"
#include "ecs/matcher.h"

namespace halvane::ecs {

class Collector;

struct GroupCore {
    struct Watcher {
        Collector* Target;
        Change Kind;
    };

    Condition When;
    EntitySet Members;
    std::vector<Watcher> Watchers;
};

[[noreturn]] void ThrowNotSingle(const EntitySet& members);

// A live view of a group, or of one key of an index. It is valid for as long as its context.
template <class E>
class Group {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;

        Iterator() = default;
        explicit Iterator(const EntitySet& members) : _walk(members) {}

        E& operator*() const { return static_cast<E&>(*_walk.Current()); }
        E* operator->() const { return &**this; }
        Iterator& operator++() { return _walk.Advance(), *this; }
        Iterator operator++(int) {
            Iterator before = *this;
            return ++*this, before;
        }
        friend bool operator==(const Iterator& left, const Iterator& right) {
            return left._walk.Current() == right._walk.Current();
        }

    private:
        EntitySet::Walk _walk;
    };

    Group(const ContextCore& context, const EntitySet& members) : _context(&context), _members(&members) {}

    int Count() const { return _members->Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const E& entity) const { return _members->Contains(entity); }

    // Null when the group is empty; throws Error when it has several entities.
    E* GetSingleEntity() const {
        if (Count() > 1) ThrowNotSingle(*_members);
        return static_cast<E*>(_members->First());
    }

    // A copy of the members as they are now, which holds them even once they are destroyed.
    EntityList<E> GetEntities() const {
        EntityList<E> entities(*_context);
        entities.Gather(*_members);
        return entities;
    }

    // A walk of the live group, which the loop may change: see EntitySet::Walk.
    Iterator begin() const { return Iterator(*_members); }
    Iterator end() const { return {}; }

private:
    const ContextCore* _context;
    const EntitySet* _members;
};

}  // namespace halvane::ecs
