// Groups, indices, handles and hooks.
#include <gmock/gmock.h>

#include "contexts/contexts.h"

namespace halvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Works for groups, lists and index results alike, as it only needs a range whose items convert to
// the base entity.
std::vector<int> Numbers(const auto& entities) {
    std::vector<int> numbers;
    for (const ecs::Entity& entity : entities) numbers.push_back(entity.CreationIndex());
    return numbers;
}

class ContextTest : public testing::Test {
protected:
    // Optional, so that a test can destroy the contexts before the things that refer to them.
    // After that the references below must not be used.
    std::optional<Contexts> contexts{std::in_place};
    GameContext& game = contexts->game;
    // The three entities get the creation indices 0, 1 and 2, which the expected lists use.
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();
    GameEntity& third = game.CreateEntity();
};

TEST_F(ContextTest, AGroupTakesInExistingEntitiesAndKeepsTheOrderOfJoining) {
    second.isModal(true);
    second.AddAsset("Menu");
    // An entity belongs if it has Modal, at least one of Asset and View, and no Destroyed. Second
    // already meets this, so a new group has to look through the existing entities.
    const auto shown = game.GetGroup(
        GameMatcher::Modal().AnyOf(GameMatcher::Asset(), GameComponentsLookup::View).NoneOf(GameMatcher::Destroyed()));
    EXPECT_EQ(shown.GetSingleEntity(), &second);

    third.isModal(true);
    EXPECT_FALSE(shown.Contains(third));
    // A view that holds null still counts as a present component, so third joins here. First joins
    // two lines later, when its Modal completes the match.
    third.AddView(nullptr);
    first.AddAsset("Popup");
    first.isModal(true);
    // A replacement doesn't end membership, so second keeps its place at the front.
    second.ReplaceAsset("Other");
    EXPECT_THAT(Numbers(shown), ElementsAre(1, 2, 0));
    // GetSingleEntity refuses to choose between several members.
    EXPECT_THROW(shown.GetSingleEntity(), ecs::Error);

    third.isDestroyed(true);
    EXPECT_THAT(Numbers(shown), ElementsAre(1, 0));
    // An entity that comes back joins at the end: the order becomes 1, 0, 2, and 0, 2 once second
    // is destroyed.
    third.isDestroyed(false);
    second.Destroy();
    EXPECT_THAT(Numbers(shown), ElementsAre(0, 2));
}

TEST_F(ContextTest, AWalkOfAGroupMeetsEachMemberOnceWhateverTheLoopChanges) {
    const ecs::Group<GameEntity> modals = game.GetGroup(GameMatcher::Modal());
    // The entity leaves the group and rejoins at its end, which moves the members under a running
    // walk.
    const auto toggle = [](GameEntity& entity) {
        entity.isModal(false);
        entity.isModal(true);
    };
    constexpr int kEach = -1;
    const struct {
        const char* Name;
        int At;  // the creation index of the entity met, or kEach
        std::function<void(GameEntity& met, GameEntity* const* all)> Change;
        std::vector<int> Met;
    } cases[] = {
        {"it leaves", kEach, [&](GameEntity& met, auto) { met.isModal(false); }, {0, 1, 2, 3}},
        {"it leaves and comes back", kEach, [&](GameEntity& met, auto) { toggle(met); }, {0, 1, 2, 3}},
        {"a new one takes its object",
         kEach,
         [&](GameEntity& met, auto) {
             // Each newcomer has index 4 or more and none is met, unlike the one in the last case.
             // Were they met, each would bring another and the walk would not end.
             met.Destroy();
             game.CreateEntity().isModal(true);
         },
         {0, 1, 2, 3}},
        {"a later one leaves", 0, [&](auto&, GameEntity* const* all) { all[2]->isModal(false); }, {0, 1, 3}},
        {"a later one comes back", 0, [&](auto&, GameEntity* const* all) { toggle(*all[2]); }, {0, 1, 3, 2}},
        {"an earlier one comes back", 2, [&](auto&, GameEntity* const* all) { toggle(*all[0]); }, {0, 1, 2, 3}},
        {"it and the next leave, the next comes back",
         1,
         [&](GameEntity& met, GameEntity* const* all) {
             // The walk stands on 1, which leaves, and its successor 2 moves to the end. The walk
             // must neither stop nor follow 2 there at once, but go on with 3 and then 2.
             met.isModal(false);
             toggle(*all[2]);
         },
         {0, 1, 3, 2}},
        {"the next comes back, then it leaves",
         1,
         [&](GameEntity& met, GameEntity* const* all) {
             // The same changes in the other order must give the same result.
             toggle(*all[2]);
             met.isModal(false);
         },
         {0, 1, 3, 2}},
        {"a walk within changes every member",
         0,
         [&](auto&, auto) {
             // Moving each member to the end in turn restores the order 0, 1, 2, 3, so the outer
             // walk continues with 1 although every place has changed.
             for (GameEntity& entity : modals) toggle(entity);
         },
         {0, 1, 2, 3}},
        {"the last brings a new one", 3, [&](auto&, auto) { game.CreateEntity().isModal(true); }, {0, 1, 2, 3, 4}},
    };
    for (const auto& test : cases) {
        // The reset restarts the creation indices at 0, so each case can use the same numbers. The
        // group made before it stays in use.
        game.Reset();
        GameEntity* all[4];
        // The position in all equals the creation index, so all[2] is the entity numbered 2.
        for (GameEntity*& entity : all) (entity = &game.CreateEntity())->isModal(true);
        std::vector<int> met;
        for (GameEntity& entity : modals) {
            met.push_back(entity.CreationIndex());
            if (test.At == kEach || test.At == met.back()) test.Change(entity, all);
        }
        EXPECT_EQ(met, test.Met) << test.Name;
    }
}

TEST_F(ContextTest, ACopyNeverShowsTheEntitiesMadeWhileItIsWalked) {
    std::vector<bool> enabled;
    for (GameEntity& entity : game.GetEntities()) {
        enabled.push_back(entity.IsEnabled());
        // Third is destroyed while the list still holds it, and new entities are made right after.
        // The last item must read as disabled; true would mean that a new entity had taken its
        // object during the walk.
        if (&entity == &first) third.Destroy();
        game.CreateEntity();
    }
    EXPECT_THAT(enabled, ElementsAre(true, true, false));
}

TEST_F(ContextTest, APrimaryIndexFollowsItsKey) {
    first.AddSkinSelected("Ring", "Gold");
    // The key stays Ring, so the index must not take the entity's own entry for a duplicate.
    first.ReplaceSkinSelected("Ring", "Silver");
    EXPECT_EQ(game.GetEntityWithSkinSelected("Ring"), &first);

    first.ReplaceSkinSelected("Rod", "Oak");
    EXPECT_EQ(game.GetEntityWithSkinSelected("Ring"), nullptr);
    EXPECT_EQ(game.GetEntityWithSkinSelected("Rod"), &first);

    // The index does not see an edit in place. On destruction it must therefore remove the entry
    // under the key it filed, Rod, and not under the current text.
    first.skinSelected().Type = "Edited in place";
    first.Destroy();
    EXPECT_EQ(game.GetEntityWithSkinSelected("Rod"), nullptr);
}

TEST_F(ContextTest, APrimaryIndexKeepsTheFirstEntityOfAKey) {
    first.AddSkinId("Gold");
    third.AddSkinId("Silver");
    EXPECT_THAT([&] { second.AddSkinId("Gold"); }, ThrowsMessage<ecs::Error>(HasSubstr("index SkinId")));
    // A replacement that would take another entity's key fails just like an addition.
    EXPECT_THROW(third.ReplaceSkinId("Gold"), ecs::Error);
    // Neither entity owns the entry for Gold, so taking them away must not erase first from the
    // index.
    second.Destroy();
    third.RemoveSkinId();
    EXPECT_EQ(game.GetEntityWithSkinId("Gold"), &first);
    EXPECT_EQ(game.GetEntityWithSkinId("Silver"), nullptr);
}

TEST_F(ContextTest, AMultiIndexGivesALiveSetEvenForAnUnusedKey) {
    // The set is fetched before any entity has the key and is then expected to fill and shrink by
    // itself.
    const auto tagged = game.GetEntitiesWithGameTag("Belvex");
    EXPECT_THAT(Numbers(tagged), IsEmpty());
    // GetEntities gives a copy, so the loop may change entities freely. Of the three tagged here,
    // 0 is destroyed and 1 moves to Other, which leaves 2.
    for (GameEntity& entity : game.GetEntities()) entity.AddGameTag("Belvex");
    first.Destroy();
    second.ReplaceGameTag("Other");
    EXPECT_THAT(Numbers(tagged), ElementsAre(2));
    EXPECT_THAT(Numbers(game.GetEntitiesWithGameTag("Other")), ElementsAre(1));
}

TEST_F(ContextTest, AHandleNeverReachesTheEntityThatReusesItsObject) {
    first.AddAsset("Old");
    const ecs::EntityRef<GameEntity> handle = first;
    first.Destroy();
    EXPECT_EQ(handle, nullptr);
    // The handle reads as null once its entity is destroyed, yet it still equals that same entity
    // until the object serves another one.
    EXPECT_EQ(handle, first);

    GameEntity& successor = game.CreateEntity();
    // The test proves something only if the object really is reused, hence the assertion. The
    // handle must then tell the two entities apart although their addresses are equal.
    ASSERT_EQ(&successor, &first);
    EXPECT_FALSE(successor.hasAsset());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_NE(handle, successor);
    EXPECT_THROW(handle->isModal(true), ecs::Error);
}

TEST_F(ContextTest, OnlyItsOwnerReleasesARetainedEntity) {
    first.Retain(this);
    // An owner is known by its address and may hold an entity just once.
    EXPECT_THROW(first.Retain(this), ecs::Error);
    first.Destroy();
    EXPECT_THROW(first.Release(&game), ecs::Error);
    // Destroyed but still retained, the object is not handed to a new entity.
    EXPECT_NE(&game.CreateEntity(), &first);

    // The entity is already destroyed, so all that is left to do here is to release it for this
    // owner, after which its object can be reused.
    ecs::ListenerContextExtension::DestroyListenerEntity(first, this);
    EXPECT_THROW(first.Release(this), ecs::Error);
    EXPECT_EQ(&game.CreateEntity(), &first);
}

TEST_F(ContextTest, HooksRunAtOnceWhileTheirSubscriptionIsKept) {
    std::vector<int> added;
    ecs::Subscription watching = game.OnComponentAdded([&](GameEntity&, int id) { added.push_back(id); });
    // The hook ends its own subscription while it runs. It must do so before it creates another
    // entity, or it would call itself for that one.
    ecs::Subscription tagging = game.OnEntityCreated([&](GameEntity& entity) {
        entity.AddGameTag("Belvex");
        tagging.Reset();
        game.CreateEntity();
    });
    // This creates entity 3, whose hook adds the tag before Currency is added, so GameTag is noted
    // first. Entity 4, made inside the hook, stays without a tag, and the later replacement is not
    // an addition.
    game.SetCurrency(1);
    game.ReplaceCurrency(2);
    EXPECT_THAT(added, ElementsAre(GameComponentsLookup::GameTag, GameComponentsLookup::Currency));
    EXPECT_THAT(Numbers(game.GetEntitiesWithGameTag("Belvex")), ElementsAre(3));
}

TEST_F(ContextTest, WhateverRefersToAContextMayOutliveIt) {
    const ecs::EntityRef<GameEntity> handle = first;
    const ecs::ListenerEntity<GameEntity> listener(game);
    const ecs::EntityList<GameEntity> list = game.GetEntities();
    const ecs::Subscription subscription = game.OnEntityCreated([](GameEntity&) {});
    const GameEventSystems events(*contexts);
    game.SetCurrency(1);

    // The handle, listener, list, subscription and event systems are all destroyed after this, at
    // the end of the test, so their destructors must cope with a context that has gone.
    contexts.reset();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(listener);
}

}  // namespace
}  // namespace halvane
