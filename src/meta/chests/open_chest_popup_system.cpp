/*
 * Polls the keyboard in its execute step; the lambda keeps a reference to the game context, so the
 * contexts must outlive the feature.
 */
#include "meta/chests/open_chest_popup_system.h"

#include "contexts/contexts.h"
#include "engine/platform/input.h"
#include "ui/views/view_factories.h"

namespace halvane {

void AddOpenChestPopupSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddExecute("OpenChestPopupSystem", [&game = contexts.game] {
        if (engine::Input::Instance().WasPressed(engine::Key::Y)) CreateGamePopup(game, "ChestsPopup", true);
    });
}

}  // namespace halvane
