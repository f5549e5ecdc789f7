/*
 * Keeps the Game set of UI blockers in step with the open modals, starting from empty sets.
 */
#include "ui/blockers/game_ui_feature.h"

#include "contexts/contexts.h"

namespace halvane {

GameUiFeature::GameUiFeature(Contexts& contexts) {
    using Blockers = std::set<const void*>;
    GameContext& game = contexts.game;

    AddInitialize("GameUiBlockersSystem", [&] { game.SetGameUiBlockers(Blockers()); });
    AddInitialize("DefaultGameUiBlockersSystem", [&] { game.SetDefaultGameUiBlockers(Blockers()); });

    const auto modals = game.GetGroup(GameMatcher::AllOf(GameMatcher::ModalCategory())
                                          .NoneOf(GameMatcher::GameUiIgnoreModal(), GameMatcher::Destroyed()));
    AddReactive("GameUiModalStackBlockerSystem", game,
                {GameMatcher::Modal().AddedOrRemoved(), GameMatcher::GameUiIgnoreModal().AddedOrRemoved()},
                [this, &game, modals] {
                    Blockers blockers = game.gameUiBlockers().Value;
                    // All modals share one entry, the address of this feature. A second modal
                    // therefore inserts nothing, `second` is false and the component is not
                    // replaced; the entry goes only when the group is empty.
                    const bool changed = modals.IsEmpty() ? blockers.erase(this) > 0 : blockers.insert(this).second;
                    if (changed) game.ReplaceGameUiBlockers(std::move(blockers));
                });
}

}  // namespace halvane
