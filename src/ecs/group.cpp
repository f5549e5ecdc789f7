// The entities that match a condition.
#include "ecs/group.h"

#include "ecs/error.h"

namespace halvane::ecs {

// Reports a lookup that needed a single entity, giving the member count and then each member on
// its own line. Nothing changes the set here, so After suffices.
void ThrowNotSingle(const EntitySet& members) {
    std::string message = "Cannot get the single entity of a group of " + std::to_string(members.Count()) + "!";
    for (Entity* entity = members.First(); entity; entity = members.After(*entity)) {
        (message += '\n') += entity->ToString();
    }
    throw Error(message, "You should make sure that only one entity matches, or walk the group.");
}

}  // namespace halvane::ecs
