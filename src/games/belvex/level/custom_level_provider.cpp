/*
 * Makes a level's entities from its file and takes them away again. Initialize reads the list of
 * file names once and publishes its length as the level count. CreateLevel loads one file, and
 * Build turns it into a rod, its rings, the shared values such as bounds and rotation, and the
 * field. CleanUp marks those entities destroyed and clears the unique components, so that the next
 * Build can set them anew.
 */
#include "games/belvex/level/custom_level_provider.h"

#include "app/localization/localization.h"
#include "engine/canvas/message_box.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "games/belvex/level/star_counts.h"
#include "ui/views/view_factories.h"

namespace halvane::belvex {
namespace {

void Report(const engine::ResourceError& error) {
    engine::LogError("{}", error.what());
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    engine::ShowMessageBox(texts["LevelError.Title"], error.what());
}

}  // namespace

CustomLevelProvider::CustomLevelProvider(Contexts& contexts)
    : AbstractDefaultSkinLevelProvider(contexts),
      _game(contexts.game),
      _rodGroup(_game.GetGroup(GameMatcher::BelvexRodPoints())),
      _ringGroup(_game.GetGroup(GameMatcher::BelvexRingPosition())) {}

void CustomLevelProvider::Initialize() {
    // A second call does nothing, so the names are not read again and no second input view is
    // made.
    if (std::exchange(_inited, true)) return;
    try {
        _levelFileNames = LoadLevelInfo().LevelNames;
    } catch (const engine::ResourceError& error) {
        // With an empty list the level count becomes 0.
        _levelFileNames.clear();
        Report(error);
    }
    _game.ReplaceLevelCount(static_cast<int>(_levelFileNames.size()));
    CreateGameCanvasView(_game, "PlayerInputView", true);
    _game.ReplaceBelvexRotation(0);
}

void CustomLevelProvider::CreateLevel(int level) {
    engine::LogInfo("Create Level {}", level);
    try {
        // The level must be an index into the names, as at() throws for others. Loading finishes
        // before Build starts, so a file that fails to load leaves no half-made level.
        Build(LoadLevel(_levelFileNames.at(static_cast<std::size_t>(level))));
    } catch (const engine::ResourceError& error) {
        Report(error);
    }
    // Set even after a failed load, and last, so that listeners hear of the level once its
    // entities exist.
    _game.ReplaceCurrentLevel(level);
}

void CustomLevelProvider::Build(const LevelDataContainer& level) {
    // First, because the rings' views put themselves below the rod's.
    GameEntity& rod = _game.CreateEntity();
    rod.AddBelvexRodPoints(level.TubeRadius, level.TubePoints);
    rod.AddBelvexStopper(level.StopperPosition, level.StopperRadius);
    rod.AddBelvexRodEndPoint(level.EndPointPosition);
    rod.isBelvexRod(true);
    rod.AddAsset("RodView");

    const int count = static_cast<int>(level.Rings.size());
    for (int id = 0; const RingData& data : level.Rings) {
        GameEntity& ring = _game.CreateEntity();
        ring.AddBelvexRingData(data.Normal, data.RadiusBig, data.RadiusSmall);
        ring.AddBelvexRingPosition(data.Position);
        ring.AddBelvexRingId(id);
        ring.AddAsset("RingView");
        // Spreads the rings evenly from 0 to 1: five get 0, 0.25, 0.5, 0.75 and 1. The max keeps a
        // single ring from dividing by zero and gives it 0. The id advances here, so it must be
        // used before this line.
        ring.AddBelvexRingGradient(static_cast<float>(id++) / static_cast<float>(std::max(count - 1, 1)));
    }

    _game.ReplaceBelvexMinRingCount(0, StarCounts::GetOneStarCount(count));
    _game.ReplaceLevelBounds(level.Bounds());
    _game.SetBelvexRotationCenter(level.RotationAnchor);
    _game.SetBelvexRotation(0);

    GameEntity& field = _game.CreateEntity();
    field.AddAsset("LevelView");
    field.isBelvexLevel(true);
}

// The entities stay until the end of the frame, so their unique components are taken off for the next level.
void CustomLevelProvider::CleanUp() {
    AbstractDefaultSkinLevelProvider::CleanUp();
    _game.isBelvexAllRingsOff(false);
    _game.isBelvexRingIsFail(false);

    // Null when no level was built, as are the other unique entities below.
    if (GameEntity* const field = _game.belvexLevelEntity()) {
        field->isDestroyed(true);
        field->isBelvexLevel(false);
    }
    if (GameEntity* const center = _game.belvexRotationCenterEntity()) {
        center->isDestroyed(true);
        center->RemoveBelvexRotationCenter();
    }
    // The group matches on the rod's points, which stay on, so the changes in this loop do not
    // take a rod out of it.
    for (GameEntity& rod : _rodGroup.GetEntities()) {
        rod.isBelvexRod(false);
        // Stops the old rod from following the next level's rotation while it waits to be removed.
        if (rod.hasBelvexAnyRotationListener()) rod.RemoveBelvexAnyRotationListener();
        rod.isDestroyed(true);
    }
    for (GameEntity& ring : _ringGroup.GetEntities()) ring.isDestroyed(true);
    if (GameEntity* const rotation = _game.belvexRotationEntity()) {
        rotation->isDestroyed(true);
        rotation->RemoveBelvexRotation();
    }
}

}  // namespace halvane::belvex
