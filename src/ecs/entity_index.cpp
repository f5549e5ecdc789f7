// Indices that find entities by a field of one component.
#include "ecs/entity_index.h"

#include "ecs/error.h"

namespace halvane::ecs {

void ThrowDuplicateKey(const char* indexName, const Entity& holder, const Entity& newcomer) {
    throw Error("Cannot add " + newcomer.ToString() + " to the index " + indexName + "!\n" + holder.ToString() +
                    " already has this key.",
                "You should look the key up first: a primary index admits one entity per key.");
}

}  // namespace halvane::ecs
