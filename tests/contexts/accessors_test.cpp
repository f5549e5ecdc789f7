// The generated accessors of entities and contexts, and the context set.
#include <gmock/gmock.h>

#include "contexts/contexts.h"

namespace halvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Property;
using testing::Throws;
using testing::ThrowsMessage;

// Each test gets a fresh Contexts, so creation indices start at 0 and the texts such as Entity_0
// below hold in any order of tests. The reference to game must stay declared after contexts, since
// it is bound to a member of it.
class AccessorsTest : public testing::Test {
protected:
    Contexts contexts;
    GameContext& game = contexts.game;
};

TEST_F(AccessorsTest, ComponentsAreAddedReplacedAndRemoved) {
    GameEntity& entity = game.CreateEntity();
    entity.AddSkinSelected("Ring", "Gold");
    // The Type passed in is read from the very component being replaced, so a replacement must not
    // spoil its old value before it has used its arguments. Ring has to survive this call.
    entity.ReplaceSkinSelected(entity.skinSelected().Type, "Silver");
    // Replacing a component that the entity lacks adds it, so callers need no check beforehand.
    entity.ReplaceBelvexRingId(4);
    entity.isModal(true);
    entity.isModal(true);
    EXPECT_EQ(entity.skinSelected().Type, "Ring");
    EXPECT_EQ(entity.skinSelected().Id, "Silver");
    // The text lists components in a fixed order, not in order of adding: Modal was set last but
    // stands first.
    EXPECT_EQ(entity.ToString(), "Entity_0(Modal, SkinSelected, BelvexRingId)");

    entity.RemoveSkinSelected();
    entity.isModal(false);
    entity.isModal(false);
    EXPECT_EQ(entity.ToString(), "Entity_0(BelvexRingId)");
}

TEST_F(AccessorsTest, MisuseNamesTheComponentAndChangesNothing) {
    GameEntity& entity = game.CreateEntity();
    entity.AddAsset("RodView");
    GameEntity& destroyed = game.CreateEntity();
    destroyed.Destroy();

    // Each case pairs a part of the expected message with the call that must raise it. Removing
    // Currency through the context reports a failed get, because no entity holds one. The cases
    // run in order on the same two entities, so a misuse that changed anything would show in the
    // checks after the loop.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"add Asset", [&] { entity.AddAsset("Other"); }},
        {"get SkinId", [&] { entity.skinId(); }},
        {"remove SkinId", [&] { entity.RemoveSkinId(); }},
        {"get Currency", [&] { game.currency(); }},
        {"get Currency", [&] { game.RemoveCurrency(); }},
        {"add Asset", [&] { destroyed.AddAsset("Other"); }},
        {"replace Asset", [&] { destroyed.ReplaceAsset("Other"); }},
        {"add Modal", [&] { destroyed.isModal(true); }},
        {"already destroyed", [&] { destroyed.Destroy(); }},
    };
    for (const auto& [text, misuse] : cases) {
        EXPECT_THAT(misuse, Throws<ecs::Error>(AllOf(Property(&ecs::Error::Message, HasSubstr(text)),
                                                     Property(&ecs::Error::Hint, HasSubstr("You should")))));
    }
    // Clearing a flag on a destroyed entity is allowed, although setting one throws.
    destroyed.isModal(false);
    EXPECT_EQ(game.Count(), 1);
    EXPECT_EQ(entity.asset().Value, "RodView");
    EXPECT_TRUE(destroyed.Components().IsEmpty());
}

TEST_F(AccessorsTest, AUniqueComponentKeepsOneEntity) {
    // No entity holds Currency yet, so this creates one. The second replacement finds it and
    // changes its value from 5 to 7, which is why the count stays 1 and the handle remains good.
    game.ReplaceCurrency(5);
    ecs::EntityRef<GameEntity> holder = game.currencyEntity();
    game.ReplaceCurrency(7);
    EXPECT_EQ(game.Count(), 1);
    EXPECT_EQ(holder->currency().Value, 7);

    GameEntity& second = game.CreateEntity();
    second.AddCurrency(9);
    // With two holders the context can't tell which one is meant, so even the question whether
    // there is a Currency throws.
    EXPECT_THAT([&] { game.hasCurrency(); }, ThrowsMessage<ecs::Error>(HasSubstr("2 entities")));
    // Removal through the entity takes away the component alone. One holder is left, so the
    // context can answer again, with 9.
    holder->RemoveCurrency();
    EXPECT_EQ(game.currency().Value, 9);

    // Removal through the context destroys the whole holder, unlike the removal through the entity
    // above.
    game.RemoveCurrency();
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_EQ(game.currencyEntity(), nullptr);
}

TEST_F(AccessorsTest, SettingAUniqueComponentTwiceFails) {
    game.SetBelvexRotation(90);
    // Set insists that no holder exists, where Replace would accept one. The failed call must
    // leave neither a second entity nor the new value 0.
    EXPECT_THAT([&] { game.SetBelvexRotation(0); },
                ThrowsMessage<ecs::Error>(
                    testing::StrEq("Could not set BelvexRotation!\nGame already has an entity with "
                                   "Belvex.RotationComponent!\nYou should check if the context already has a "
                                   "belvexRotationEntity before setting it or use context.ReplaceBelvexRotation().")));
    EXPECT_EQ(game.Count(), 1);
    EXPECT_EQ(game.belvexRotation().Value, 90);

    // A component without a namespace appears in the message under its bare name, while the one
    // above appears as Belvex.RotationComponent.
    game.SetCurrentLevelMetaData(1, "Normal", {});
    EXPECT_THAT([&] { game.SetCurrentLevelMetaData(2, "Normal", {}); },
                ThrowsMessage<ecs::Error>(HasSubstr("with CurrentLevelMetaData!")));
}

TEST_F(AccessorsTest, ClearingAUniqueFlagDestroysItsWholeEntity) {
    AppContext& app = contexts.app;
    app.isAsyncLoading(false);
    app.isAsyncLoading(true);
    app.isAsyncLoading(true);
    // This second flag sits on the same entity, so its absence after the flag is cleared and set
    // again proves that a new entity was made.
    app.asyncLoadingEntity()->isCancelable(true);
    EXPECT_EQ(app.Count(), 1);

    app.isAsyncLoading(false);
    EXPECT_EQ(app.Count(), 0);
    app.isAsyncLoading(true);
    EXPECT_FALSE(app.asyncLoadingEntity()->isCancelable());
}

TEST_F(AccessorsTest, SharedComponentsUseEachContextsOwnId) {
    InputEntity& input = contexts.input.CreateEntity();
    GameStateEntity& state = contexts.gameState.CreateEntity();
    // Code that knows only the interface can tag entities of different contexts. Each entity type
    // must translate the call to the component id of its own context.
    for (IGameTagEntity* entity : std::initializer_list<IGameTagEntity*>{&input, &state}) entity->AddGameTag("Belvex");
    static_cast<IDestroyedEntity&>(state).isDestroyed(true);

    EXPECT_EQ(input.ToString(), "Entity_0(GameTag)");
    EXPECT_EQ(state.ToString(), "Entity_0(Destroyed, GameTag)");
}

TEST_F(AccessorsTest, ResetEmptiesTheContextsUpToOneWithARetainedEntity) {
    contexts.app.isGameReady(true);
    contexts.input.CreateEntity();
    GameEntity& listener = ecs::ListenerContextExtension::CreateListenerEntity(game, this);
    // The retained listener entity makes the reset of game throw. App is already empty by then and
    // input is untouched, so the reset goes app, game, input and stops at the failure.
    EXPECT_THAT([&] { contexts.Reset(); }, ThrowsMessage<ecs::Error>(HasSubstr("Cannot reset Game!")));
    EXPECT_EQ(contexts.app.Count(), 0);
    EXPECT_EQ(contexts.input.Count(), 1);

    ecs::ListenerContextExtension::DestroyListenerEntity(listener, this);
    contexts.Reset();
    EXPECT_EQ(contexts.input.Count(), 0);
    // A reset also restarts the creation indices at 0.
    EXPECT_EQ(game.CreateEntity().CreationIndex(), 0);
}

TEST(ContextsTest, WhatAComponentKeepsAliveCanUseEveryContextAsItDies) {
    bool wasReleased = false;
    {
        Contexts contexts;
        // A shared_ptr with a deleter calls it even for a null pointer, so this works as a probe
        // that fires when the last owner lets go.
        std::shared_ptr<void> resource(nullptr, [&](void*) {
            // This runs while the contexts are being destroyed, so all of them must still be
            // usable then, including app, whose component is just being released.
            Contexts::sharedInstance().input.CreateEntity().AddGameTag("Late");
            Contexts::sharedInstance().app.ReplaceLanguage("Late");
            wasReleased = true;
        });
        // The move leaves the stored callback as the sole owner, so the deleter can't run before
        // the component dies with the contexts.
        contexts.app.CreateEntity().AddInitializeFirebase([resource = std::move(resource)](bool) {});
    }
    EXPECT_TRUE(wasReleased);
    EXPECT_EQ(Contexts::TryInstance(), nullptr);
}

}  // namespace
}  // namespace halvane
