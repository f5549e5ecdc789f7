// Systems that keep a component under a preference key: read at initialize, written whenever it changes.
//
//     AddStoredValue(*this, "HighestLevelUserDataSystem", PreferenceKey::OfGame(".HighestLevel"), game,
//                    GameMatcher::HighestLevel(), &GameContext::highestLevel, &GameContext::ReplaceHighestLevel);
//     AddStoredFlag(*this, "AppRatingUserDataSystem", "Halvane.AppRating.IsAppRated", app, AppMatcher::AppRated(),
//                   &AppContext::isAppRated);
#pragma once

#include "app/user_data/preference_values.h"
#include "ecs/feature.h"

namespace halvane {

// The general form, for what is neither a plain value nor a flag. Every step is given the key.
template <class E>
class UserDataSystem final : public ecs::ReactiveSystem<E> {
public:
    using Step = std::function<void(const std::string& key)>;

    UserDataSystem(std::string name, PreferenceKey key, ecs::Context<E>& context, ecs::Triggers<E> triggers, Step load,
                   Step store)
        : ecs::ReactiveSystem<E>(context, std::move(triggers), std::move(name)),
          _key(std::move(key)),
          _load(std::move(load)),
          _store(std::move(store)) {}

    UserDataSystem& AfterStore(Step step) {
        _afterStore = std::move(step);
        return *this;
    }

    // Runs after the last change has been stored.
    UserDataSystem& OnTearDown(Step step) {
        _tearDown = std::move(step);
        return *this;
    }

    // For a component that is also edited in place, which tells nobody.
    UserDataSystem& AlsoStoreAtTearDown() { return OnTearDown(_store); }

    void Initialize() override { _load(_key.Resolve()); }

    void TearDown() override {
        // A system further down may have changed the component in the last pass.
        this->Execute();
        if (_tearDown) _tearDown(_key.Resolve());
    }

private:
    void React(const ecs::EntityList<E>&) override {
        const std::string key = _key.Resolve();
        _store(key);
        if (_afterStore) _afterStore(key);
    }

    PreferenceKey _key;
    Step _load;
    Step _store;
    Step _afterStore;
    Step _tearDown;
};

// A unique component whose `Value` is an int, a float, a bool, a string, a date or an enum.
template <class E, class Context, class Component, class T>
UserDataSystem<E>& AddStoredValue(ecs::Feature& feature, std::string name, PreferenceKey key, Context& context,
                                  const ecs::Matcher<E>& matcher, Component& (Context::*get)() const,
                                  void (Context::*replace)(T), std::type_identity_t<T> fallback = {}) {
    return feature.Add<UserDataSystem<E>>(
        std::move(name), std::move(key), context, matcher.Added(),
        [&context, replace, fallback](const std::string& at) { (context.*replace)(LoadPreference(at, fallback)); },
        [&context, get](const std::string& at) { StorePreference(at, (context.*get)().Value); });
}

// A unique flag.
template <class E, class Context>
UserDataSystem<E>& AddStoredFlag(ecs::Feature& feature, std::string name, PreferenceKey key, Context& context,
                                 const ecs::Matcher<E>& matcher, void (std::type_identity_t<Context>::*set)(bool),
                                 bool fallback = false) {
    return feature.Add<UserDataSystem<E>>(
        std::move(name), std::move(key), context, matcher.AddedOrRemoved(),
        [&context, set, fallback](const std::string& at) { (context.*set)(LoadPreference(at, fallback)); },
        [holders = context.GetGroup(matcher)](const std::string& at) { StorePreference(at, !holders.IsEmpty()); });
}

}  // namespace halvane
