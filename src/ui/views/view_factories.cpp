/*
 * Describes a wanted view as an entity with an asset name, a parent and a pooling flag, which
 * AddViewFromResourcesSystem later turns into a real one. CreateCanvasView does the common part
 * and CreateModalCanvasView adds the modal components; the other functions only choose a canvas
 * and a category. They look up canvas entities that CanvasFeature makes, so they work only after
 * its start-up systems have run.
 */
#include "ui/views/view_factories.h"

#include "contexts/contexts.h"

namespace halvane {
inline namespace ViewGameContextExtension {
namespace {

// The view is read without a test because CreateEntityFor adds it before the entity is marked as a
// canvas. Callers run this while evaluating arguments, so a missing canvas throws before a new
// entity exists.
Ref<IView> ViewOf(const GameEntity* canvas) {
    if (!canvas) throw std::logic_error("A view was asked for before its canvas was made");
    return canvas->view().Value;
}

}  // namespace

GameEntity& CreateCanvasView(GameContext& game, std::string assetName, Ref<IView> parent, bool isPooled) {
    GameEntity& entity = game.CreateEntity();
    // The asset is what the view system reacts to. It reads the parent and the flag only when it
    // makes the view, so both must be set before it next runs.
    entity.AddAsset(std::move(assetName));
    entity.AddParent(std::move(parent));
    entity.isPooled(isPooled);
    return entity;
}

GameEntity& CreateModalCanvasView(GameContext& game, std::string assetName, Ref<IView> parent, ModalCategory category,
                                  bool isPooled) {
    GameEntity& entity = CreateCanvasView(game, std::move(assetName), std::move(parent), isPooled);
    entity.isModal(true);
    entity.AddModalCategory(category);
    return entity;
}

GameEntity& CreateAppCanvasView(GameContext& game, std::string assetName, bool isPooled) {
    return CreateCanvasView(game, std::move(assetName), ViewOf(game.appCanvasEntity()), isPooled);
}

GameEntity& CreateGameCanvasView(GameContext& game, std::string assetName, bool isPooled) {
    return CreateCanvasView(game, std::move(assetName), ViewOf(game.gameCanvasEntity()), isPooled);
}

GameEntity& CreateUnsafeForegroundCanvasView(GameContext& game, std::string assetName, bool isPooled) {
    return CreateCanvasView(game, std::move(assetName), ViewOf(game.appUnsafeForegroundCanvasEntity()), isPooled);
}

GameEntity& CreateAppScreen(GameContext& game, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(game, std::move(assetName), ViewOf(game.appCanvasEntity()), ModalCategory::Screen,
                                 isPooled);
}

GameEntity& CreateAppPopup(GameContext& game, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(game, std::move(assetName), ViewOf(game.appCanvasEntity()), ModalCategory::Popup,
                                 isPooled);
}

// Differs from CreateAppPopup only in the category; the parent canvas is the same.
GameEntity& CreateModalPopup(GameContext& game, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(game, std::move(assetName), ViewOf(game.appCanvasEntity()), ModalCategory::ModalPopup,
                                 isPooled);
}

GameEntity& CreateGameScreen(GameContext& game, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(game, std::move(assetName), ViewOf(game.gameCanvasEntity()), ModalCategory::Screen,
                                 isPooled);
}

GameEntity& CreateGamePopup(GameContext& game, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(game, std::move(assetName), ViewOf(game.gameCanvasEntity()), ModalCategory::Popup,
                                 isPooled);
}

}  // namespace ViewGameContextExtension
}  // namespace halvane
