// A checked handle to an entity.
#include "ecs/entity_ref.h"

#include "ecs/context.h"
#include "ecs/error.h"

namespace halvane::ecs {

// Pairs an entity pointer with the generation it had and a weak link to its context's life. Find
// tests that life before it follows the pointer, and Require turns a null from Find into an Error.
// A null entity leaves the life empty, which counts as expired.
EntityRefCore::EntityRefCore(Entity* entity) : _entity(entity) {
    if (!entity) return;
    _generation = entity->_generation;
    _contextLife = entity->_context->Life();
}

Entity* EntityRefCore::Find() const {
    return !_contextLife.expired() && _entity->_enabled && _entity->_generation == _generation ? _entity : nullptr;
}

Entity& EntityRefCore::Require() const {
    if (Entity* entity = Find()) return *entity;
    throw Error("The entity behind this reference is gone!", "You should check an EntityRef before using it.");
}

bool EntityRefCore::IsSame(const EntityRefCore& other) const {
    // Ownership order still works on expired lives, so handles compare equal after their context
    // is gone.
    const bool sameContext =
        !_contextLife.owner_before(other._contextLife) && !other._contextLife.owner_before(_contextLife);
    return sameContext && _entity == other._entity && _generation == other._generation;
}

bool EntityRefCore::IsOf(const Entity& entity) const {
    return !_contextLife.expired() && _entity == &entity && _generation == entity._generation;
}

}  // namespace halvane::ecs
