/*
 * Creates the waiting view in the Game context; the reaction keeps a reference to `contexts`,
 * which must outlive the feature.
 */
#include "ui/blockers/async_loading.h"

#include "contexts/contexts.h"
#include "ui/views/view_factories.h"

namespace halvane {

void AddAsyncLoadingSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddReactive("AsyncLoadingSystem", contexts.app, AppMatcher::AsyncLoading().Added(),
                        [&] { CreateUnsafeForegroundCanvasView(contexts.game, "AsyncLoading", true); });
}

}  // namespace halvane
