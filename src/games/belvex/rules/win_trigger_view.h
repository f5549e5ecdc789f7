// A goal, for the node of a trigger: calls back once for each entity whose view enters it.
#pragma once

#include <functional>
#include <set>

#include "engine/physics/collider.h"
#include "ui/views/engine_view.h"

namespace halvane::belvex {

class WinTriggerView final : public engine::Behaviour, public engine::ITriggerListener {
public:
    // Replaces the earlier listener.
    void AddListener(std::function<void()> listener) { _listener = std::move(listener); }

    void OnTriggerEnter(engine::Collider& other) override {
        const auto* const view = other.GetNode().Get<EngineView>();
        const GameEntity* const entity = view ? view->LinkedEntity() : nullptr;
        if (entity && _seen.insert(entity->CreationIndex()).second && _listener) _listener();
    }

private:
    std::function<void()> _listener;
    std::set<std::uint64_t> _seen;  // creation indices
};

}  // namespace halvane::belvex
