/*
 * Keeps a stack of open modals for each category, held by an App entity, and one history of those
 * that became top. Setting Modal on a game entity leads to Push and removing it to Pop, and both
 * tell the modals what to do through Ask. Setting Destroyed removes Modal, so a destroyed modal
 * leaves by the same way. The stacks do not consult each other, so each can have a top of its own
 * at the same time.
 */
#include "ui/modal/modal_feature.h"

#include <algorithm>

#include "app/startup/service_system.h"
#include "services/tracking/tracking_systems.h"
#include "ui/modal/modal_service.h"

namespace halvane {
namespace {

using Modals = std::vector<ecs::EntityRef<GameEntity>>;
using Collected = ecs::EntityList<GameEntity>;

// Also drops whatever has been destroyed outright.
Modals Without(Modals modals, const Collected& unwanted) {
    for (GameEntity& entity : unwanted) {
        std::erase_if(modals, [&](const auto& modal) { return !modal || modal.Get() == &entity; });
    }
    return modals;
}

// Sets flag and state together, as ModalEngineView reads both: Show and Resume make the modal top,
// Hide and Suspend end that.
void Ask(GameEntity& modal, ModalState state) {
    modal.isTopModal(state == ModalState::Show || state == ModalState::Resume);
    modal.ReplaceModalState(state);
}

// With the stack [A], and B and C opened in one pass, A and B are suspended, C is shown, and the
// stack becomes [A, B, C].
void Push(AppEntity& holder, const Collected& opened) {
    // Taking the opened modals out first keeps one that is already on the stack from standing
    // there twice.
    Modals stack = Without(holder.modalStack().Value, opened);
    if (!stack.empty()) Ask(*stack.back(), ModalState::Suspend);

    Modals pushed(opened.begin(), opened.end());
    // When several open together, the one created last ends on top, whatever order they were
    // collected in.
    std::ranges::sort(pushed, {}, [](const auto& modal) { return modal->CreationIndex(); });
    for (const auto& modal : pushed) {
        // Those below the newest start suspended, so they get Resume rather than Show when they
        // first reach the top.
        Ask(*modal, &modal == &pushed.back() ? ModalState::Show : ModalState::Suspend);
        stack.push_back(modal);
    }
    holder.ReplaceModalStack(holder.modalStack().Category, std::move(stack));
}

// The remaining top is asked to resume even if it was not covered: closing A in [A, B] leaves [B],
// and B is asked again.
void Pop(AppEntity& holder, const Collected& closed) {
    for (GameEntity& modal : closed) {
        // One destroyed outright can no longer be asked for anything, and is just dropped from the
        // list below.
        if (modal.IsEnabled()) Ask(modal, ModalState::Hide);
    }
    const Modals stack = Without(holder.modalStack().Value, closed);
    holder.ReplaceModalStack(holder.modalStack().Category, stack);
    if (!stack.empty()) Ask(*stack.back(), ModalState::Resume);
}

}  // namespace

ModalFeature::ModalFeature(Contexts& contexts, const std::vector<ModalCategory>& categories) {
    Add<ServiceSystem<ModalService>>("InitializeModalServiceSystem", std::ref(contexts));
    // The stacks and the history react to the removal of Modal, so without this step a destroyed
    // modal would stay in both.
    AddReactive("RemoveModalWhenDestroyedSystem", contexts.game, GameMatcher::Destroyed().Added(),
                [](GameEntity& modal) { modal.isModal(false); })
        .Where([](GameEntity& entity) { return entity.isDestroyed() && entity.isModal(); });
    AddHistory(contexts.game);
    AddTrackTopModalSystem(*this, contexts);
    // A modal whose category is not in this list is put on no stack.
    for (const ModalCategory category : categories) AddStack(contexts, category);
}

void ModalFeature::AddHistory(GameContext& game) {
    AddInitialize("InitializeModalHistorySystem", [&] { game.ReplaceModalHistory(Modals()); });
    AddReactive("AddModalToHistorySystem", game, GameMatcher::TopModal().Added(), [&](const Collected& tops) {
        // A modal that becomes top again moves to the end: [A, B] becomes [B, A] when A returns.
        Modals history = Without(game.modalHistory().Value, tops);
        history.insert(history.end(), tops.begin(), tops.end());
        game.ReplaceModalHistory(std::move(history));
    });
    AddReactive("RemoveModalFromHistorySystem", game, GameMatcher::Modal().Removed(),
                [&](const Collected& closed) { game.ReplaceModalHistory(Without(game.modalHistory().Value, closed)); });
}

void ModalFeature::AddStack(Contexts& contexts, ModalCategory category) {
    AppContext& app = contexts.app;

    // A modal that was destroyed outright no longer tells its category, so every stack looks for it.
    AddReactive("RemoveModalSystem", contexts.game, GameMatcher::Modal().Removed(),
                [&app, category](const Collected& closed) { Pop(*app.GetEntityWithModalStack(category), closed); })
        .Where([category](GameEntity& entity) {
            // The first test skips a modal whose flag was set again after it was collected.
            return !entity.isModal() && (!entity.hasModalCategory() || entity.modalCategory().Value == category);
        });
    AddReactive("AddModalSystem", contexts.game, GameMatcher::Modal().Added(),
                [&app, category](const Collected& opened) { Push(*app.GetEntityWithModalStack(category), opened); })
        .Where([category](GameEntity& entity) {
            return entity.isModal() && entity.hasModalCategory() && entity.modalCategory().Value == category;
        })
        .OnInitialize([&app, category] { app.CreateEntity().AddModalStack(category, Modals()); });
}

}  // namespace halvane
