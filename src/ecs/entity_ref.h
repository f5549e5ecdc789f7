// A checked handle to an entity, for whatever outlives a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace halvane::ecs {

class Entity;

class EntityRefCore {
public:
    explicit operator bool() const { return Find() != nullptr; }

protected:
    EntityRefCore() = default;
    explicit EntityRefCore(Entity* entity);

    Entity* Find() const;
    Entity& Require() const;
    bool IsSame(const EntityRefCore& other) const;
    bool IsOf(const Entity& entity) const;

private:
    Entity* _entity = nullptr;
    std::uint64_t _generation = 0;
    std::weak_ptr<const void> _contextLife;
};

// Reads as null once the entity or its context is gone, and never reaches the entity that reuses the object.
template <class E>
class EntityRef : public EntityRefCore {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    EntityRef(E* entity) : EntityRefCore(entity) {}
    EntityRef(E& entity) : EntityRefCore(&entity) {}

    E* Get() const { return static_cast<E*>(Find()); }

    // Both throw Error when the entity is gone.
    E* operator->() const { return &**this; }
    E& operator*() const { return static_cast<E&>(Require()); }

    // Handles to one entity stay equal after its destruction, so that it can still be found in a list.
    friend bool operator==(const EntityRef& left, const EntityRef& right) { return left.IsSame(right); }
    friend bool operator==(const EntityRef& handle, const E& entity) { return handle.IsOf(entity); }
    friend bool operator==(const EntityRef& handle, std::nullptr_t) { return !handle; }
};

}  // namespace halvane::ecs
