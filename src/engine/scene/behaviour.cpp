/*
 * Works out from its flags and its node whether a behaviour runs, and reports only real changes.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scene.h"

namespace halvane::engine {

void Behaviour::SetBehaviourEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Behaviour::RefreshRunning() {
    const bool running = _created && !_destroyed && _enabled && _node->IsActiveInHierarchy();
    if (running == _running) return;
    // Set before the callbacks, so that a nested refresh compares against the new state.
    _running = running;
    if (running) {
        _node->GetScene().StartUpdating(*this);
        OnEnable();
    } else {
        _node->GetScene().StopUpdating(*this);
        OnDisable();
    }
}

}  // namespace halvane::engine
