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
        : System(std::move(name)), _collector(context, triggers.List), _batch(context), _source(context) {}

    // Changes made during the run are collected for the next one.
    void Execute() override {
        if (!_collector.IsEmpty()) _batch.empty() ? Run(_batch) : RunNested();
    }

    void ActivateReactiveSystems() override { _collector.Activate(); }
    void DeactivateReactiveSystems() override { _collector.Deactivate(); }

protected:
    // Judges the entity as it is at the run, when it may be destroyed.
    virtual bool Filter(E& entity) { return _collector.AnyTriggerHolds(entity); }

    // Gets the entities that passed, in order of collection, and is not called when there are none.
    virtual void React(const EntityList<E>& entities) = 0;

private:
    void Run(EntityList<E>& batch) {
        const ScopeExit release([&batch] { batch.Clear(); });
        _collector.MoveTo(batch);
        batch.KeepIf([this](Entity& entity) { return Filter(static_cast<E&>(entity)); });
        if (!batch.empty()) React(batch);
    }

    // The outer run is still walking the usual list.
    [[gnu::noinline]] void RunNested() {
        EntityList<E> batch(_source);
        Run(batch);
    }

    Collector _collector;
    EntityList<E> _batch;
    const ContextCore& _source;
};

// A reactive system made of functions; see Feature::AddReactive.
template <class E>
class Reaction final : public ReactiveSystem<E> {
public:
    using Body = std::function<void(const EntityList<E>&)>;

    Reaction(std::string name, Context<E>& context, Triggers<E> triggers, Body body)
        : ReactiveSystem<E>(context, std::move(triggers), std::move(name)), _body(std::move(body)) {}

    // Replaces the test that a trigger still holds.
    Reaction& Where(std::function<bool(E&)> filter) { return _filter = std::move(filter), *this; }
    Reaction& OnInitialize(std::function<void()> step) { return _initialize = std::move(step), *this; }
    Reaction& OnTearDown(std::function<void()> step) { return _tearDown = std::move(step), *this; }

    void Initialize() override {
        if (_initialize) _initialize();
    }

    void TearDown() override {
        if (_tearDown) _tearDown();
    }

    // Takes a function of nothing, of one entity or of the list.
    template <class Function>
    static Body MakeBody(Function function) {
        return [function = std::move(function)]([[maybe_unused]] const EntityList<E>& entities) mutable {
            if constexpr (std::invocable<Function&>) {
                function();
            } else if constexpr (std::invocable<Function&, E&>) {
                for (E& entity : entities) function(entity);
            } else {
                function(entities);
            }
        };
    }

private:
    bool Filter(E& entity) override { return _filter ? _filter(entity) : ReactiveSystem<E>::Filter(entity); }
    void React(const EntityList<E>& entities) override { _body(entities); }

    Body _body;
    std::function<bool(E&)> _filter;
    std::function<void()> _initialize;
    std::function<void()> _tearDown;
};

}  // namespace halvane::ecs
