// A list of entities that stays valid while they are changed or destroyed.
#include "ecs/entity_list.h"

#include "ecs/context.h"

namespace halvane::ecs {

EntityListCore::EntityListCore(const ContextCore& context) : _contextLife(context.Life()) {}

EntityListCore::~EntityListCore() {
    if (!_contextLife.expired()) Clear();
}

void EntityListCore::Gather(const EntitySet& set) {
    Clear();
    _entities.reserve(set.Count());
    for (Entity* entity = set.First(); entity; entity = set.After(*entity)) Add(*entity);
}

}  // namespace halvane::ecs
