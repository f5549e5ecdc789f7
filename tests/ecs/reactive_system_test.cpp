// What a reactive system collects, and when it is told.
#include <gmock/gmock.h>

#include "contexts/contexts.h"

namespace halvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReactiveSystemTest : public testing::Test {
protected:
    // Returns the reaction so that a test can add a filter or remove the system. Each handled
    // entity leaves its creation index in _seen, in the order of handling.
    ecs::Reaction<GameEntity>& Watch(ecs::Triggers<GameEntity> triggers) {
        return feature.AddReactive("Watcher", game, triggers,
                                   [this](GameEntity& entity) { _seen.push_back(entity.CreationIndex()); });
    }

    // The creation indices of the entities handled in one pass.
    std::vector<int> Pass() {
        feature.Execute();
        return std::exchange(_seen, {});
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    ecs::Feature feature;
    // These take the creation indices 0 and 1, so the next entity that a test makes is 2.
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();

private:
    std::vector<int> _seen;
};

TEST_F(ReactiveSystemTest, HandlesEachChangedEntityOnceInOrderOfFirstChange) {
    // Entity 2 had its Asset before the system was made, so it is not collected.
    game.CreateEntity().AddAsset("Before the system existed");
    Watch({GameMatcher::Asset().Added(), GameMatcher::Modal().Added()});
    second.AddAsset("A");
    first.isModal(true);
    second.ReplaceAsset("B");
    second.isModal(true);
    // Second changed first and then twice more, first changed in between. Each is handled once,
    // ordered by its earliest change: 1, 0.
    EXPECT_THAT(Pass(), ElementsAre(1, 0));
    EXPECT_THAT(Pass(), IsEmpty());

    second.ReplaceAsset("B");
    EXPECT_THAT(Pass(), ElementsAre(1));
}

TEST_F(ReactiveSystemTest, WithoutAFilterTheTriggerMustStillHold) {
    const std::function<void(GameEntity&)> changes[] = {
        [](GameEntity& entity) { entity.ReplaceAsset("B"); },
        [](GameEntity& entity) { entity.RemoveAsset(); },
        [](GameEntity& entity) { entity.RemoveAsset(), entity.AddAsset("B"); },
        [](GameEntity& entity) { entity.ReplaceAsset("B"), entity.Destroy(); },
    };
    // The flags follow the order of the changes above: replace, remove, remove and add, replace
    // and destroy. All four collect the entity for Added and for Removed, or change its state so
    // that the test at the run decides: Added needs the Asset to be there, Removed needs it gone,
    // and AddedOrRemoved accepts both.
    const std::pair<ecs::Trigger<GameEntity>, std::vector<bool>> cases[] = {
        {GameMatcher::Asset().Added(), {true, false, true, false}},
        {GameMatcher::Asset().Removed(), {false, true, false, true}},
        {GameMatcher::Asset().AddedOrRemoved(), {true, true, true, true}},
    };
    for (const auto& [trigger, expected] : cases) {
        std::vector<bool> handled;
        for (const auto& change : changes) {
            GameEntity& entity = game.CreateEntity();
            entity.AddAsset("A");
            // The system is made after the first Asset, so that addition does not count, and it is
            // removed after each change so that one watcher at a time writes to the result.
            ecs::System& system = Watch(trigger);
            change(entity);
            handled.push_back(!Pass().empty());
            feature.Remove(system);
        }
        EXPECT_EQ(handled, expected);
    }
}

TEST_F(ReactiveSystemTest, AFilterReplacesThatTestAndAReplacementAlsoCountsAsRemoval) {
    first.AddAsset("A");
    second.AddAsset("A");
    // Without the filter neither entity would be handled, because both still have an Asset. With
    // it the filter alone decides, so second passes with B and first is refused with C.
    Watch(GameMatcher::Asset().Removed()).Where([](GameEntity& entity) { return entity.asset().Value == "B"; });
    first.ReplaceAsset("C");
    second.ReplaceAsset("B");
    EXPECT_THAT(Pass(), ElementsAre(1));
}

TEST_F(ReactiveSystemTest, DestructionShowsNoStateThatTheEntityNeverHad) {
    first.isDestroyed(true);
    first.isModal(true);
    Watch(GameMatcher::Modal().NoneOf(GameMatcher::Destroyed()).AddedOrRemoved());
    // The entity never had Modal without Destroyed. If destruction took Destroyed off first, it
    // would match for a moment, and that passing state must not be collected.
    first.Destroy();
    EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(ReactiveSystemTest, ACollectedEntityIsNotReusedUntilItWasHandled) {
    Watch(GameMatcher::Modal().Removed());
    first.isModal(true);
    first.Destroy();
    // The collected entity is held until the pass, so a new one gets another object. Once it is
    // handled, its object is free again.
    EXPECT_NE(&game.CreateEntity(), &first);
    EXPECT_THAT(Pass(), ElementsAre(0));
    EXPECT_EQ(&game.CreateEntity(), &first);
}

TEST_F(ReactiveSystemTest, AReplacementIsCollectedAtSlotsThatTheSystemHasNotMet) {
    std::vector<GameEntity*> entities;
    for (int i = 0; i < 40; ++i) {
        entities.push_back(&game.CreateEntity());
        entities.back()->AddAsset("A");
    }
    // The system starts after all 40 entities exist, so its first news of each is a replacement,
    // at positions it has kept nothing for.
    Watch(GameMatcher::Asset().Added());
    std::vector<int> replaced;
    for (GameEntity* entity : entities) {
        entity->ReplaceAsset("B");
        replaced.push_back(entity->CreationIndex());
    }
    // A second change to an entity already collected neither repeats it nor moves it from the
    // front.
    entities.front()->ReplaceAsset("C");
    EXPECT_EQ(Pass(), replaced);
}

TEST_F(ReactiveSystemTest, AnEntityTurnedAwayAtTheRunIsReleased) {
    for (const bool hasFilter : {false, true}) {
        GameEntity& entity = game.CreateEntity();
        ecs::Reaction<GameEntity>& system = Watch(GameMatcher::Modal().Added());
        // The filter is asked about an entity that is already destroyed, so reading a flag must
        // still work there and give false.
        if (hasFilter) system.Where([](GameEntity& changed) { return changed.isModal(); });
        entity.isModal(true);
        entity.isModal(false);
        entity.Destroy();
        EXPECT_THAT(Pass(), IsEmpty());
        // Getting the same object back shows that the refused entity was released, both with and
        // without a filter.
        EXPECT_EQ(&game.CreateEntity(), &entity);
        feature.Remove(system);
    }
}

TEST_F(ReactiveSystemTest, DeactivationForgetsAndStopsCollecting) {
    Watch(GameMatcher::Modal().Added());
    first.isModal(true);
    // Drops first, which was collected but not handled. Second changes while the system is
    // inactive and is missed for good, as activation does not catch up.
    feature.DeactivateReactiveSystems();
    second.isModal(true);
    feature.ActivateReactiveSystems();
    // Activating twice must not collect twice: entity 2 is handled once below.
    feature.ActivateReactiveSystems();
    EXPECT_THAT(Pass(), IsEmpty());

    game.CreateEntity().isModal(true);
    EXPECT_THAT(Pass(), ElementsAre(2));
}

TEST_F(ReactiveSystemTest, ChangesMadeInARunWaitForTheNextWhichMayBeNested) {
    std::vector<int> handled;
    // This form of handler gets the whole collected list at once instead of one entity per call.
    feature.AddReactive("Nesting", game, GameMatcher::Modal().Added(), [&](const ecs::EntityList<GameEntity>& all) {
        for (GameEntity& entity : all) {
            handled.push_back(entity.CreationIndex());
            if (&entity != &first) continue;
            game.CreateEntity().isModal(true);
            // The nested run handles entity 2, which was just made, but not second, which belongs
            // to the list in progress. That gives 0, 2, 1. Entity 3 is made after the nested run
            // and waits for the next one.
            feature.Execute();
            game.CreateEntity().isModal(true);
        }
    });
    first.isModal(true);
    second.isModal(true);
    feature.Execute();
    EXPECT_THAT(handled, ElementsAre(0, 2, 1));
    feature.Execute();
    EXPECT_THAT(handled, ElementsAre(0, 2, 1, 3));
}

TEST_F(ReactiveSystemTest, AFailedRunReleasesItsEntitiesAndIsNotRepeated) {
    feature.AddReactive("Failing", game, GameMatcher::Modal().Removed(), [] { throw std::runtime_error("no"); });
    first.isModal(true);
    first.Destroy();
    // Even after the exception the entity must be released and forgotten. The next run therefore
    // has nothing to handle, and a new entity can take the object.
    EXPECT_THROW(feature.Execute(), std::runtime_error);
    EXPECT_NO_THROW(feature.Execute());
    EXPECT_EQ(&game.CreateEntity(), &first);
}

}  // namespace
}  // namespace halvane
