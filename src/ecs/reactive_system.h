// Systems that run only for entities that have changed.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "ecs/collector.h"
#include "ecs/context.h"
#include "ecs/scope_exit.h"
#include "ecs/system.h"

namespace halvane::ecs {

template <class E>
class ReactiveSystem : public System {
public:
    ReactiveSystem(Context<E>& context, Triggers<E> triggers, std::string name = {})
        : System(std::move(name)), _collector(context, triggers.List), _batch(context), _source(context) {
        SkipExecuteWhileEmpty(_collector.Entities());
    }

    // Changes made during the run are collected for the next one.
    void Execute() final {
        if (!_collector.IsEmpty()) RunCollected();
    }

    void ActivateReactiveSystems() override { _collector.Activate(); }
    void DeactivateReactiveSystems() override { _collector.Deactivate(); }

protected:
    // Judges the entity as it is at the run, when it may be destroyed.
    virtual bool Filter(E& entity) { return _collector.AnyTriggerHolds(entity); }

    // Gets the entities that passed, in order of collection, and is not called when there are none.
    virtual void React(const EntityList<E>& entities) = 0;

    // Says whether Filter is the one above, which the run may then apply as it takes the entities, without a call
    // for each. A subclass that overrides Filter must leave this false.
    void SetFiltersByTriggers(bool value) { _filtersByTriggers = value; }

private:
    [[gnu::always_inline]] void Run(EntityList<E>& batch) {
        const ScopeExit release([&batch] { batch.Clear(); });
        if (_filtersByTriggers) {
            _collector.MoveHoldingTo(batch);
        } else {
            _collector.MoveTo(batch);
            batch.KeepIf([this](Entity& entity) { return Filter(static_cast<E&>(entity)); });
        }
        if (!batch.empty()) React(batch);
    }

    // Apart, so that a system with nothing collected returns before saving any register.
    [[gnu::noinline]] void RunCollected() { _batch.empty() ? Run(_batch) : RunNested(); }

    // The outer run is still walking the usual list.
    [[gnu::noinline]] void RunNested() {
        EntityList<E> batch(_source);
        Run(batch);
    }

    Collector _collector;
    EntityList<E> _batch;
    const ContextCore& _source;
    bool _filtersByTriggers = false;
};

// A reactive system made of functions; see Feature::AddReactive.
template <class E>
class Reaction : public ReactiveSystem<E> {
public:
    // Replaces the test that a trigger still holds.
    Reaction& Where(std::function<bool(E&)> filter) {
        _filter = std::move(filter);
        this->SetFiltersByTriggers(!_filter);
        return *this;
    }

    Reaction& OnInitialize(std::function<void()> step) { return _initialize = std::move(step), *this; }
    Reaction& OnTearDown(std::function<void()> step) { return _tearDown = std::move(step), *this; }

    void Initialize() override {
        if (_initialize) _initialize();
    }

    void TearDown() override {
        if (_tearDown) _tearDown();
    }

protected:
    Reaction(std::string name, Context<E>& context, Triggers<E> triggers)
        : ReactiveSystem<E>(context, std::move(triggers), std::move(name)) {
        this->SetFiltersByTriggers(true);
    }

private:
    bool Filter(E& entity) final { return _filter ? _filter(entity) : ReactiveSystem<E>::Filter(entity); }

    std::function<bool(E&)> _filter;
    std::function<void()> _initialize;
    std::function<void()> _tearDown;
};

// Holds the body itself, so that a run calls it directly. It takes nothing, one entity or the list.
template <class E, class Body>
class ReactionWith final : public Reaction<E> {
public:
    ReactionWith(std::string name, Context<E>& context, Triggers<E> triggers, Body body)
        : Reaction<E>(std::move(name), context, std::move(triggers)), _body(std::move(body)) {}

private:
    void React([[maybe_unused]] const EntityList<E>& entities) override {
        if constexpr (std::invocable<Body&>) {
            _body();
        } else if constexpr (std::invocable<Body&, E&>) {
            for (E& entity : entities) _body(entity);
        } else {
            _body(entities);
        }
    }

    Body _body;
};

}  // namespace halvane::ecs
