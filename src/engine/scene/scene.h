// The one scene: owns every node, and drives the behaviours through their steps.
#pragma once

#include <functional>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace halvane::engine {

class Scene : public Service<Scene> {
public:
    Scene() = default;
    // Frees what is left without callbacks; Clear is the orderly way.
    ~Scene();

    Node& CreateNode(std::string name, Node* parent = nullptr);

    // Makes a node and lets `build` fill it. Its behaviours wake only afterwards, with all their fields set.
    Node& Build(std::string name, Node* parent, const std::function<void(Node&)>& build);

    const std::vector<Node*>& Roots() const { return _roots; }
    // The first node of that name, depth first, active or not.
    Node* Find(std::string_view name) const;
    std::size_t NodeCount() const { return _nodeCount; }

    // For the engine's loop.
    void FixedUpdate();
    void Update();
    void FinishDestruction();
    void Clear();

private:
    friend class Behaviour;
    friend class Node;

    void Wake(Behaviour& behaviour);
    void WakePending();
    void StartUpdating(Behaviour& behaviour);
    void StopUpdating(Behaviour& behaviour);
    void RunStep(void (Behaviour::*step)(), bool Behaviour::*hasStep);
    void DropIdleBehaviours();
    void ScheduleDestruction(Node& node) { _doomed.emplace_back(&node); }
    bool Retire(Node& node);
    void Free(Node& node);

    std::vector<Node*> _roots;
    std::size_t _nodeCount = 0;
    int _buildDepth = 0;
    std::vector<Ref<Behaviour>> _sleeping;
    std::vector<Behaviour*> _updating;  // null where one has stopped running
    std::vector<Ref<Node>> _doomed;
};

}  // namespace halvane::engine
