// Entities that ask for a view. The view itself is made later in the same pass, or in the next one.
#pragma once

#include <string>

#include "contexts/fwd.h"
#include "engine/core/ref.h"
#include "ui/modal/modal_category.h"

namespace halvane {

class IView;

// Used as in `CreateAppPopup(contexts.game, "RatePopup")`.
inline namespace ViewGameContextExtension {

GameEntity& CreateCanvasView(GameContext& game, std::string assetName, Ref<IView> parent, bool isPooled = false);
GameEntity& CreateModalCanvasView(GameContext& game, std::string assetName, Ref<IView> parent, ModalCategory category,
                                  bool isPooled = false);

GameEntity& CreateAppCanvasView(GameContext& game, std::string assetName, bool isPooled = false);
GameEntity& CreateGameCanvasView(GameContext& game, std::string assetName, bool isPooled = false);
GameEntity& CreateUnsafeForegroundCanvasView(GameContext& game, std::string assetName, bool isPooled = false);

GameEntity& CreateAppScreen(GameContext& game, std::string assetName, bool isPooled = false);
GameEntity& CreateAppPopup(GameContext& game, std::string assetName, bool isPooled = false);
GameEntity& CreateModalPopup(GameContext& game, std::string assetName, bool isPooled = false);
GameEntity& CreateGameScreen(GameContext& game, std::string assetName, bool isPooled = false);
GameEntity& CreateGamePopup(GameContext& game, std::string assetName, bool isPooled = false);

}  // namespace ViewGameContextExtension
}  // namespace halvane
