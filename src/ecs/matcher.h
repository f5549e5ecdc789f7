// Conditions on the components of an entity, and the triggers made from them.
#pragma once

#include <initializer_list>
#include <vector>

#include "ecs/component.h"

namespace halvane::ecs {

struct Condition {
    ComponentMask All;
    ComponentMask Any;  // no demand when empty
    ComponentMask None;

    static constexpr Condition Holding(int id) {
        Condition condition;
        condition.All.Add(id);
        return condition;
    }

    constexpr bool Accepts(const ComponentMask& components) const {
        return components.HasAll(All) && !components.HasAny(None) && (Any.IsEmpty() || components.HasAny(Any));
    }

    // The one component that the condition asks for, when it asks for nothing else; else -1. Then an enabled entity
    // meets it exactly when it holds that component.
    constexpr int SoleId() const {
        int sole = -1, count = 0;
        All.ForEach([&](int id) { sole = id, ++count; });
        return count == 1 && Any.IsEmpty() && None.IsEmpty() ? sole : -1;
    }

    constexpr ComponentMask Mentioned() const {
        ComponentMask ids = All;
        ids.AddAll(Any);
        ids.AddAll(None);
        return ids;
    }

    friend constexpr bool operator==(const Condition&, const Condition&) = default;
};

// Added: an entity starts to match. Removed: it stops. Replacing a component that it matches by counts as both.
enum class Change { Added, Removed, AddedOrRemoved };

struct TriggerCore {
    Condition When;
    Change Kind;
};

// The entity class keeps the ids of one context from being used in another.
template <class E>
struct Trigger : TriggerCore {};

// One trigger, or several in braces.
template <class E>
struct Triggers {
    Triggers(const Trigger<E>& trigger) : List{trigger} {}
    Triggers(std::initializer_list<Trigger<E>> triggers) : List(triggers.begin(), triggers.end()) {}

    std::vector<TriggerCore> List;
};

template <class E>
class Matcher {
public:
    // Each argument is a component id or a matcher, which stands for the components that it mentions.
    template <class... Components>
    static constexpr Matcher Of(const Components&... components) {
        Matcher result;
        (result._condition.All.AddAll(Ids(components)), ...);
        return result;
    }

    template <class... Components>
    constexpr Matcher AnyOf(const Components&... components) const {
        Matcher result = *this;
        (result._condition.Any.AddAll(Ids(components)), ...);
        return result;
    }

    template <class... Components>
    constexpr Matcher NoneOf(const Components&... components) const {
        Matcher result = *this;
        (result._condition.None.AddAll(Ids(components)), ...);
        return result;
    }

    constexpr Trigger<E> Added() const { return {{_condition, Change::Added}}; }
    constexpr Trigger<E> Removed() const { return {{_condition, Change::Removed}}; }
    constexpr Trigger<E> AddedOrRemoved() const { return {{_condition, Change::AddedOrRemoved}}; }

    bool Matches(const E& entity) const { return _condition.Accepts(entity.Components()); }
    constexpr const Condition& AsCondition() const { return _condition; }

    friend constexpr bool operator==(const Matcher&, const Matcher&) = default;

private:
    static constexpr ComponentMask Ids(const Matcher& matcher) { return matcher._condition.Mentioned(); }
    static constexpr ComponentMask Ids(int id) { return Condition::Holding(id).All; }

    Condition _condition;
};

// Base of the generated matcher classes.
template <class E>
struct MatcherBuilders {
    template <class First, class... Others>
    static constexpr Matcher<E> AllOf(const First& first, const Others&... others) {
        return Matcher<E>::Of(first, others...);
    }

    template <class First, class... Others>
    static constexpr Matcher<E> AnyOf(const First& first, const Others&... others) {
        return Matcher<E>().AnyOf(first, others...);
    }
};

}  // namespace halvane::ecs
