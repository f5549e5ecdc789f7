// The six contexts, in which all state lives.
#include "contexts/contexts.h"

HALVANE_FOR_EACH_ENTITY(template, ReactiveSystem);
HALVANE_FOR_EACH_ENTITY(template, Reaction);

namespace halvane {

Contexts::Contexts() = default;

// What a component keeps alive may use any context as it dies, so all are emptied before the first one goes.
Contexts::~Contexts() {
    for (ecs::ContextCore* context : allContexts()) context->ReleaseContents();
}

void Contexts::Reset() {
    for (ecs::ContextCore* context : allContexts()) context->Reset();
}

}  // namespace halvane
