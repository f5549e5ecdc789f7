// The base of everything that is attached to a node.
#pragma once

#include "engine/core/ref.h"

namespace halvane::engine {

class Node;

// Owned by its node. It is running while it is enabled and its node is active in the hierarchy.
class Behaviour : public Trackable {
public:
    virtual ~Behaviour() = default;

    // Not available in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsBehaviourEnabled() const { return _enabled; }
    void SetBehaviourEnabled(bool enabled);
    bool IsRunning() const { return _running; }

protected:
    // Once, when the whole template is built, whether or not the node is active. Parents come before their children.
    virtual void OnCreate() {}
    // Whenever it starts or stops running. Every OnEnable gets its OnDisable, at the latest before OnDestroy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first update.
    virtual void OnStart() {}
    // While running: before each physics step, and once a frame after the pipeline. Overrides must not call these.
    virtual void FixedUpdate() { _hasFixedUpdate = false; }
    virtual void Update() { _hasUpdate = false; }
    // At the end of the frame in which its node was destroyed. The nodes that go with it are all still there.
    virtual void OnDestroy() {}

    // The node's own position, rotation or scale was set.
    virtual void OnLocalTransformChanged() {}
    // The node, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    // A child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;

    void RefreshRunning();

    Node* _node = nullptr;
    int _updateSlot = -1;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    // Cleared by the first call of an update that is not overridden, so that idle behaviours cost nothing.
    bool _hasFixedUpdate = true;
    bool _hasUpdate = true;
};

}  // namespace halvane::engine
