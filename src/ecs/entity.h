// An entity: a set of components addressed by id. The generated classes add the typed accessors.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ecs/component.h"
#include "ecs/record_pool.h"

namespace halvane::ecs {

class ContextCore;
class Listener;
class ListenerList;

// The object belongs to its context, which reuses it for a new entity once it is destroyed and nothing holds it.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    bool IsEnabled() const { return _enabled; }
    int CreationIndex() const { return _creationIndex; }
    const ComponentMask& Components() const { return _components; }
    bool HasComponent(int id) const { return _components.Has(id); }

    // The position of this object in its context's pool, for tables that keep something per entity.
    std::uint32_t Slot() const { return _slot; }

    void RemoveComponent(int id);
    void Destroy();

    // Keeps this object from being reused, even after Destroy, until the same owner releases it.
    void Retain(const void* owner);
    void Release(const void* owner);

    // Such as "Entity_4(Asset, View)".
    std::string ToString() const;

protected:
    void* GetRecord(int id) const {
        if (!_records[id]) ThrowAbsent("get", id);
        return _records[id];
    }

    template <class Record, class... Fields>
    void Add(int id, Fields&... fields) {
        RequireAddable(id);
        Insert(id, Fill<Record>(id, fields...));
    }

    template <class Record, class... Fields>
    void Replace(int id, Fields&... fields) {
        RequireEnabled("replace", id);
        Exchange(id, Fill<Record>(id, fields...));
    }

    void SetFlag(int id, bool value);
    void AddListener(int id, void* target, Listener& listener);
    void RemoveListener(int id, const void* target, bool removeComponentWhenEmpty);

private:
    friend class Collector;
    friend class ContextCore;
    friend class EntityListCore;
    friend class EntityRefCore;
    friend class EventSystem;

    template <class Record, class... Fields>
    void* Fill(int id, Fields&... fields) {
        void* record = TakeRecord(id);
        *static_cast<Record*>(record) = Record{std::move(fields)...};
        return record;
    }

    void* TakeRecord(int id) { return _pools[id].Take(); }
    void Insert(int id, void* record);

    // Puts the record in place of the current one, which goes back to the pool unless it is the same.
    [[gnu::always_inline]] void Exchange(int id, void* record) {
        void* const previous = std::exchange(_records[id], record);
        if (!previous) return Inserted(id);
        if (previous != record) _pools[id].Return(previous);
        Replaced(id);
    }

    void Inserted(int id);
    void Replaced(int id);
    ListenerList& ListenersAt(int id) const;

    void Hold() { ++_holds; }
    void Unhold() {
        if (--_holds == 0) Recycle();
    }
    void Recycle();

    void RequireEnabled(const char* verb, int id) const {
        if (!_enabled) ThrowDestroyed(verb, id);
    }
    void RequireAddable(int id) const;
    [[noreturn]] void ThrowAbsent(const char* verb, int id) const;
    [[noreturn]] void ThrowDestroyed(const char* verb, int id) const;
    std::string Refusal(const char* verb, int id) const;

    void** _records = nullptr;     // by id; null for flags and absent components
    RecordPool* _pools = nullptr;  // the context's, by id
    ComponentMask _components;
    ContextCore* _context = nullptr;
    std::uint64_t _generation = 0;  // tells apart the entities that this object has been
    std::uint32_t _slot = 0;
    int _creationIndex = 0;
    int _holds = 0;  // the context's own while enabled, and one for each list and owner
    bool _enabled = false;
    std::vector<const void*> _owners;
};

}  // namespace halvane::ecs
