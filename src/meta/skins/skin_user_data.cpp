/*
 * Ties the skins' flags, selections and progress to preference keys, giving each UserDataSystem a
 * matcher for changes, a load step and a store step. Flags share one id list per key, selections
 * have one key per skin type, and each progress skin is a single id. Skin entities must exist
 * before loading, since ids are looked up among them. Unlocked flags must load before the selected
 * skins, and those before the previous ones, because each falls back on the one before.
 */
#include "meta/skins/skin_user_data.h"

#include <algorithm>

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "meta/skins/skin_keys.h"
#include "meta/skins/skin_service.h"
#include "util/strings.h"

namespace halvane {
namespace {

using SkinUserDataSystem = UserDataSystem<GameEntity>;

// A missing key reads as empty text, which the callers treat like an id that names no skin.
std::string LoadText(const std::string& key) {
    return LoadPreference(key, std::string());
}

// The ids of the skins that have a flag. Unknown ids stay in the list, for a version that has those skins.
void AddStoredFlagList(ecs::Feature& feature, std::string name, std::string_view suffix, GameContext& game,
                       const ecs::Matcher<GameEntity>& flag, void (GameEntity::*set)(bool)) {
    // Listens for removal too, since a cleared flag has to leave the stored list. The setter comes
    // in as a member pointer, so one function serves the seen, unlocked and unlockable flags.
    feature.Add<SkinUserDataSystem>(
        std::move(name), PreferenceKey::OfGame(suffix), game, flag.AddedOrRemoved(),
        [&game, set](const std::string& key) {
            // Loading only switches flags on; a skin that is not in the list keeps the flag it
            // has.
            for (const std::string& id : SplitList(LoadText(key))) {
                if (GameEntity* const skin = game.GetEntityWithSkinId(id)) (skin->*set)(true);
            }
        },
        [&game, flagged = game.GetGroup(flag)](const std::string& key) {
            std::vector<std::string> ids = SplitList(LoadText(key));
            // Known ids are taken out and then added again from the flagged group. With "a,x,b"
            // stored, x unknown and only b flagged, the result is "x,b". Without this step cleared
            // flags would come back and set ones would be listed twice.
            std::erase_if(ids, [&](const std::string& id) { return game.GetEntityWithSkinId(id) != nullptr; });
            for (GameEntity& skin : flagged) ids.push_back(skin.skinId().Value);
            StorePreference(key, JoinList(ids));
        });
}

// A unique component that names a skin. It stays absent when the stored id names none.
template <class Component>
void AddStoredSkinId(ecs::Feature& feature, std::string name, std::string_view suffix, GameContext& game,
                     const ecs::Matcher<GameEntity>& matcher, Component& (GameContext::*get)() const,
                     void (GameContext::*replace)(std::string)) {
    // The accessors come in as member pointers, so the previous and the current progress skin
    // share this code.
    feature.Add<SkinUserDataSystem>(
        std::move(name), PreferenceKey::OfGame(suffix), game, matcher.Added(),
        [&game, replace](const std::string& key) {
            // The lookup comes before the component is set, so code that reads the component after
            // loading gets an id with a skin behind it.
            if (const std::string id = LoadText(key); game.GetEntityWithSkinId(id)) (game.*replace)(id);
        },
        [&game, get](const std::string& key) { StorePreference(key, (game.*get)().Value); });
}

// The stored skin while it can be worn, else the first owned one. A type with none owned starts on its first skin.
std::string RestoreSelection(GameContext& game, const std::string& type, const std::string& storedId) {
    const auto isOfType = [&](GameEntity& skin) { return skin.skinType().Value == type; };
    GameEntity* const stored = game.GetEntityWithSkinId(storedId);
    // The stored id must name a skin of this very type that is not Disabled. Its unlocked flag
    // plays no part here.
    if (stored && isOfType(*stored) && stored->skinUnlockType().Value != SkinUnlockType::Disabled) return storedId;

    // One pass finds both fallbacks. With a locked, b and c unlocked, it returns b; with all three
    // locked, it ends with a. If the unlocked flags were not loaded yet, owned skins would look
    // locked and a would win.
    std::string first;
    for (GameEntity& skin : game.GetGroup(GameMatcher::SkinId())) {
        if (!isOfType(skin)) continue;
        if (skin.isSkinUnlocked()) return skin.skinId().Value;
        if (first.empty()) first = skin.skinId().Value;
    }
    return first;
}

}  // namespace

void AddSkinSeenUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    AddStoredFlagList(feature, "SkinSeenUserDataSystem", skin_keys::kSeen, contexts.game, GameMatcher::SkinSeen(),
                      &GameEntity::isSkinSeen);
}

void AddSkinUnlockedUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    AddStoredFlagList(feature, "SkinUnlockedUserDataSystem", skin_keys::kUnlocked, contexts.game,
                      GameMatcher::SkinUnlocked(), &GameEntity::isSkinUnlocked);
}

void AddSkinUnlockableUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    AddStoredFlagList(feature, "SkinUnlockableUserDataSystem", skin_keys::kUnlockable, contexts.game,
                      GameMatcher::SkinUnlockable(), &GameEntity::isSkinUnlockable);
}

void AddSelectedSkinUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature.Add<SkinUserDataSystem>(
        "SelectedSkinUserDataSystem", PreferenceKey::OfGame(skin_keys::kSelected), game,
        GameMatcher::SkinSelected().Added(),
        [&game](const std::string& prefix) {
            for (const std::string& type : SkinService::GetSkinTypes()) {
                // Creates the one entity per type that SkinService::SelectSkin later replaces in
                // place. A second load would add another for the same type.
                game.CreateEntity().AddSkinSelected(type, RestoreSelection(game, type, LoadText(prefix + type)));
            }
        },
        [&game](const std::string& prefix) {
            for (GameEntity& entity : game.GetGroup(GameMatcher::SkinSelected())) {
                // The key is the prefix followed by the type, the same form that the migration
                // writes. All types are stored again, even if one changed.
                StorePreference(prefix + entity.skinSelected().Type, entity.skinSelected().Id);
            }
        });
}

void AddPreviousSelectedSkinUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature.Add<SkinUserDataSystem>(
        "PreviousSelectedSkinUserDataSystem", PreferenceKey::OfGame(skin_keys::kPreviousSelected), game,
        GameMatcher::SkinPreviousSelected().Added(),
        [&game](const std::string& prefix) {
            for (const std::string& type : SkinService::GetSkinTypes()) {
                std::string id = LoadText(prefix + type);
                // A missing or unknown id falls back to the type's current selection, so the
                // selected skin entities must already be there. On a first start both therefore
                // name the same skin.
                if (!game.GetEntityWithSkinId(id)) id = game.GetEntityWithSkinSelected(type)->skinSelected().Id;
                game.CreateEntity().AddSkinPreviousSelected(type, id);
            }
        },
        [&game](const std::string& prefix) {
            for (GameEntity& entity : game.GetGroup(GameMatcher::SkinPreviousSelected())) {
                StorePreference(prefix + entity.skinPreviousSelected().Type, entity.skinPreviousSelected().Id);
            }
        });
}

void AddSkinProgressUserDataSystems(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    AddStoredSkinId(feature, "SkinProgressPreviousSkinUserDataSystem", skin_keys::kProgressPreviousSkin, game,
                    GameMatcher::SkinProgressPreviousSkin(), &GameContext::skinProgressPreviousSkin,
                    &GameContext::ReplaceSkinProgressPreviousSkin);
    AddStoredSkinId(feature, "SkinProgressCurrentSkinUserDataSystem", skin_keys::kProgressCurrentSkin, game,
                    GameMatcher::SkinProgressCurrentSkin(), &GameContext::skinProgressCurrentSkin,
                    &GameContext::ReplaceSkinProgressCurrentSkin);
    // Progress is a plain value and not an id, so it needs no lookup among the skins.
    AddStoredValue(feature, "SkinProgressUserDataSystem", PreferenceKey::OfGame(skin_keys::kProgress), game,
                   GameMatcher::SkinProgress(), &GameContext::skinProgress, &GameContext::ReplaceSkinProgress);
}

}  // namespace halvane
