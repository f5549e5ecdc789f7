// A context: the owner of a family of entities, their records, groups and indices.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/entity.h"
#include "ecs/group.h"
#include "ecs/hook.h"
#include "ecs/record_pool.h"

namespace halvane::ecs {

// Follows one component of a context. A replacement reaches it as a removal and an addition.
class EntityIndex {
public:
    virtual ~EntityIndex() = default;
    virtual void Add(Entity& entity, const void* record) = 0;
    virtual void Remove(Entity& entity) = 0;
};

// The part of a context that does not depend on its entity class.
class ContextCore {
public:
    ContextCore(const ContextCore&) = delete;
    ContextCore& operator=(const ContextCore&) = delete;

    const char* Name() const { return _info.Name; }
    const char* ComponentName(int id) const { return _info.ComponentNames[id]; }
    int TotalComponents() const { return _info.TotalComponents; }
    int Count() const { return _enabled.Count(); }

    // Expires with the context.
    std::weak_ptr<const void> Life() const { return _life; }

    // Made at the first request, and the same ever after.
    GroupCore& GroupOf(const Condition& condition);

    void DestroyAllEntities();

    // Destroys every entity, empties the collectors and numbers new entities from 0. Throws Error if an owner still
    // retains an entity.
    void Reset();

    // Destroys every entity and frees the pooled records, and with them whatever their fields still keep alive.
    void ReleaseContents();

protected:
    using EntityFactory = std::unique_ptr<Entity> (*)();

    ContextCore(const ContextInfo& info, EntityFactory factory);
    ~ContextCore();  // NOLINT(bugprone-exception-escape): it destroys only enabled entities, which is never refused

    Entity& NewEntity();
    const EntitySet& EnabledEntities() const { return _enabled; }

    // The one entity that holds a unique component, or null. Throws Error when several do.
    Entity* FindHolder(int id) const {
        const Kind& kind = _kinds[id];
        if (kind.HolderCount > 1) ThrowNoSingleHolder(id);
        return reinterpret_cast<Entity*>(kind.HolderAddresses);
    }

    Entity& RequireHolder(int id) const {
        const Kind& kind = _kinds[id];
        if (kind.HolderCount != 1) ThrowNoSingleHolder(id);
        return *reinterpret_cast<Entity*>(kind.HolderAddresses);
    }

    void RequireNoHolder(int id) const;
    void SetUniqueFlag(int id, bool value);

    // To be called before any entity holds the component.
    void AddEntityIndex(int id, std::unique_ptr<EntityIndex> index);
    EntityIndex& IndexOf(int id) const { return *_kinds[id].Index; }

    Hook<Entity&> _entityCreated;
    Hook<Entity&, int> _componentAdded;

private:
    friend class Collector;
    friend class Entity;
    friend class EventSystem;

    // A collector that watches a group, and so hears when a component that the group's condition mentions is
    // replaced on one of its members.
    struct Replacement {
        const EntitySet* Members;  // null when the group asks for nothing but the component, which the entity holds
        Collector* Target;
    };

    // Everything that the context keeps for one component id.
    struct Kind {
        int HolderCount = 0;
        std::uintptr_t HolderAddresses = 0;     // XOR of all holders: the holder itself when there is one, 0 for none
        std::vector<GroupCore*> Groups;         // those whose condition mentions the id
        std::vector<Replacement> Replacements;  // the active collectors of those groups
        std::unique_ptr<EntityIndex> Index;
    };

    struct PooledEntity {
        std::unique_ptr<Entity> Object;
        std::unique_ptr<void*[]> Records;
    };

    void* TakeRecord(int id) { return _pools[id].Take(); }
    void ReturnRecord(int id, void* record) { _pools[id].Return(record); }

    void ComponentAdded(Entity& entity, int id);
    // For an active collector.
    void Watch(GroupCore& group, Collector& collector, Change kind);
    void Unwatch(GroupCore& group, const Collector& collector);

    // Entity::Replaced tells the collectors; these are its paths for what is rare.
    [[gnu::noinline]] void ComponentReplacedSlowly(Entity& entity, int id);
    [[gnu::noinline]] void Reindex(Entity& entity, int id);
    void ComponentRemoved(Entity& entity, int id);
    void EntityDestroyed(Entity& entity, ComponentMask components);
    void Recycle(Entity& entity) { _reusable.push_back(&entity); }
    [[noreturn]] void ThrowNoSingleHolder(int id) const;

    std::vector<Kind> _kinds;
    std::vector<RecordPool> _pools;  // by id; never resized, as entities point into it
    ContextInfo _info;
    EntityFactory _factory;
    std::vector<PooledEntity> _pool;  // by slot
    std::vector<Entity*> _reusable;
    EntitySet _enabled;
    std::vector<std::unique_ptr<GroupCore>> _groups;
    int _nextCreationIndex = 0;
    std::shared_ptr<const void> _life;
};

template <class E>
class Context : public ContextCore {
public:
    explicit Context(const ContextInfo& info)
        : ContextCore(info, []() -> std::unique_ptr<Entity> { return std::make_unique<E>(); }) {}

    E& CreateEntity() { return static_cast<E&>(NewEntity()); }

    Group<E> GetGroup(const Matcher<E>& matcher) { return {*this, GroupOf(matcher.AsCondition()).Members}; }
    EntityList<E> GetEntities(const Matcher<E>& matcher) { return GetGroup(matcher).GetEntities(); }
    EntityList<E> GetEntities() const { return Group<E>(*this, EnabledEntities()).GetEntities(); }

    // Calls back with (E&) for each new entity, before it has any component.
    template <class Callback>
    Subscription OnEntityCreated(Callback callback) {
        return _entityCreated.Subscribe([callback](Entity& entity) mutable { callback(static_cast<E&>(entity)); });
    }

    // Calls back with (E&, int id) when an entity gains a component, but not when one is replaced.
    template <class Callback>
    Subscription OnComponentAdded(Callback callback) {
        return _componentAdded.Subscribe(
            [callback](Entity& entity, int id) mutable { callback(static_cast<E&>(entity), id); });
    }
};

}  // namespace halvane::ecs
