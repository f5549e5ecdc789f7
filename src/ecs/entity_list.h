// A list of entities that stays valid while they are changed or destroyed.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "ecs/append.h"
#include "ecs/entity.h"

namespace halvane::ecs {

class EntitySet;

// Holds its entities: one that is destroyed stays in the list, disabled, and its object is not reused meanwhile.
class EntityListCore {
public:
    explicit EntityListCore(const ContextCore& context);
    EntityListCore(EntityListCore&&) = default;
    EntityListCore& operator=(EntityListCore&& other) noexcept {
        _contextLife.swap(other._contextLife);
        _entities.swap(other._entities);
        return *this;
    }
    ~EntityListCore();

    std::size_t size() const { return _entities.size(); }
    bool empty() const { return _entities.empty(); }
    const std::vector<Entity*>& Pointers() const { return _entities; }

    void Add(Entity& entity) {
        Append(_entities, &entity);
        entity.Hold();
    }

    void Clear() {
        for (Entity* entity : _entities) entity->Unhold();
        _entities.clear();
    }

    // Where the list has room for it: see Reserve. Knowing that, the compiler leaves out the growing path, and with it
    // the call.
    void AddWithinCapacity(Entity& entity) {
        if (_entities.size() == _entities.capacity()) [[unlikely]]
            std::abort();
        _entities.push_back(&entity);
        entity.Hold();
    }

    void Reserve(std::size_t count) { _entities.reserve(count); }

    // For lists that hand entities on with their holds.
    [[gnu::always_inline]] void AddHeld(Entity& entity) { Append(_entities, &entity); }
    void Forget() { _entities.clear(); }

    // Replaces the contents with the members of the set.
    void Gather(const EntitySet& set);

    // Moves the other list's entities, with their holds, to the end of this one. One at a time: trading the two
    // buffers instead reads back, in wider pieces, the ends that the last change has just written, and waits for them.
    [[gnu::always_inline]] void TakeAll(EntityListCore& other) {
        for (Entity* entity : other._entities) AddHeld(*entity);
        other.Forget();
    }

    // Drops the entities that fail the test, keeping the order. If the test throws, the list still holds the rest.
    template <class Test>
    void KeepIf(Test test) {
        std::size_t kept = 0;
        for (Entity*& entity : _entities) {
            if (test(*entity)) std::swap(_entities[kept++], entity);
        }
        for (; _entities.size() > kept; _entities.pop_back()) _entities.back()->Unhold();
    }

private:
    std::weak_ptr<const void> _contextLife;
    std::vector<Entity*> _entities;
};

template <class E>
class EntityList : public EntityListCore {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;

        Iterator() = default;
        explicit Iterator(Entity* const* position) : _position(position) {}

        E& operator*() const { return static_cast<E&>(**_position); }
        E* operator->() const { return &**this; }
        Iterator& operator++() { return ++_position, *this; }
        Iterator operator++(int) { return Iterator(_position++); }
        friend bool operator==(Iterator, Iterator) = default;

    private:
        Entity* const* _position = nullptr;
    };

    using EntityListCore::EntityListCore;

    Iterator begin() const { return Iterator(Pointers().data()); }
    Iterator end() const { return Iterator(Pointers().data() + size()); }
    E& operator[](std::size_t index) const { return static_cast<E&>(*Pointers()[index]); }
    E& front() const { return (*this)[0]; }
    E& back() const { return (*this)[size() - 1]; }
};

}  // namespace halvane::ecs
