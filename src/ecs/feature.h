// An ordered list of systems, itself a system.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ecs/reactive_system.h"
#include "ecs/system.h"

namespace halvane::ecs {

// During a step, members may be added (they run in that step) or removed, and the feature may be run again. A member's
// exception ends the step and goes on to the caller as it was raised; the failure reporter hears of it first.
class Feature : public System {
public:
    // Told once of each exception that leaves a member's step, by the innermost feature that it passes, with the
    // system whose step raised it. It must not throw.
    using FailureReporter = std::function<void(const System& culprit, const std::exception& error)>;

    using System::System;
    ~Feature() override;

    // One for the whole program; an empty one hears nothing.
    static void SetFailureReporter(FailureReporter reporter);

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Add(std::unique_ptr<System>(new T(std::forward<Arguments>(arguments)...))));
    }

    System& Add(std::unique_ptr<System> system);

    // Systems of one step.
    void AddInitialize(std::string name, std::function<void()> step);
    void AddExecute(std::string name, std::function<void()> step);
    void AddCleanup(std::string name, std::function<void()> step);
    void AddTearDown(std::string name, std::function<void()> step);

    // The body takes each entity (E&), all of them (const EntityList<E>&), or nothing to run once for all.
    template <class E, class Body>
    Reaction<E>& AddReactive(std::string name, Context<E>& context, std::type_identity_t<Triggers<E>> triggers,
                             Body body) {
        return Add<ReactionWith<E, Body>>(std::move(name), context, std::move(triggers), std::move(body));
    }

    // Adds a member that belongs to someone else. It leaves the feature when it dies.
    void Attach(System& system);

    // Takes out the first occurrence, if there is one. An owned member is deleted, after the running step if any.
    void Remove(System& system);

    // The direct members, in order.
    std::vector<System*> Members() const;

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;
    void ActivateReactiveSystems() override;
    void DeactivateReactiveSystems() override;

private:
    template <void (System::*step)(), bool isExecute = false>
    void Run();
    void Compact();

    std::vector<System*> _members;  // null where one was removed during a step
    std::vector<std::unique_ptr<System>> _owned;
    int _runningSteps = 0;
    bool _hasGaps = false;
};

}  // namespace halvane::ecs
