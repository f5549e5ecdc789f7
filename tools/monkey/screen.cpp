/*
 * Searches the live scene for nodes that a click would really reach, and asks the app and the game
 * whether the rod can be played now. Nothing is cached, so an answer holds only until the next
 * frame.
 */
#include "screen.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene.h"
#include "support/app_harness.h"
#include "support/player/sight.h"
#include "ui/modal/modal_service.h"

namespace halvane::monkey {
namespace {

using test::AppHarness;

void CollectTargets(const std::vector<engine::Node*>& nodes, std::vector<Target>& targets) {
    for (const engine::Node* node : nodes) {
        // An inactive parent hides its whole subtree, so its children are not searched either.
        if (!node->IsActiveInHierarchy()) continue;
        const auto* const rect = node->Get<engine::RectTransform>();
        if (rect && (node->Get<engine::IPointerClickHandler>() || node->Get<engine::IPointerDownHandler>())) {
            const Vector2 center = rect->ScreenRect().Center();
            // A handler alone is not enough: a node whose centre is covered, by a popup or by its
            // own child, is left out.
            if (engine::EventSystem::Instance().PressTarget(center) == node) targets.push_back({node->Name(), center});
        }
        CollectTargets(node->Children(), targets);
    }
}

}  // namespace

std::vector<Target> ClickTargets() {
    std::vector<Target> targets;
    CollectTargets(engine::Scene::Instance().Roots(), targets);
    return targets;
}

bool IsLevelDecided() {
    return AppHarness::Game().isLevelComplete() || AppHarness::Game().isLevelFailed();
}

bool IsRodInReach() {
    const AppContext& app = AppHarness::App();
    return app.isGameReady() && !app.isShowingAd() && !app.isAsyncLoading() &&
           !ModalService::Instance().HasAnyModalUi() && test::IsRodInPlace() && !IsLevelDecided();
}

}  // namespace halvane::monkey
