// Entities that exist only to carry the listener components of one view or service.
#pragma once

#include "ecs/context.h"
#include "ecs/entity_ref.h"

namespace halvane::ecs {

// Owns a listener entity. Safe if something else destroyed the entity first, or the whole context is gone.
template <class E>
class ListenerEntity {
public:
    ListenerEntity() = default;
    explicit ListenerEntity(Context<E>& context) { Create(context); }
    ListenerEntity(const ListenerEntity&) = delete;
    ListenerEntity& operator=(const ListenerEntity&) = delete;
    ~ListenerEntity() { Reset(); }

    // Destroys the previous entity, if there is one.
    E& Create(Context<E>& context) {
        Reset();
        _entity = context.CreateEntity();
        return *_entity;
    }

    void Reset() {
        if (E* entity = _entity.Get()) entity->Destroy();
    }

    explicit operator bool() const { return bool(_entity); }
    E* Get() const { return _entity.Get(); }
    E* operator->() const { return &*_entity; }
    E& operator*() const { return *_entity; }

private:
    EntityRef<E> _entity;
};

// The same by hand, for an owner that ends before the context does. Its hold keeps the reference valid.
struct ListenerContextExtension {
    template <class E>
    static E& CreateListenerEntity(Context<E>& context, const void* owner) {
        E& entity = context.CreateEntity();
        entity.Retain(owner);
        return entity;
    }

    static void DestroyListenerEntity(Entity& entity, const void* owner) {
        entity.Release(owner);
        if (entity.IsEnabled()) entity.Destroy();
    }
};

}  // namespace halvane::ecs
