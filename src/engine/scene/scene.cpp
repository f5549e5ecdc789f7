/*
 * Takes nodes and their behaviours from creation through updates to their last callbacks. Wake
 * queues behaviours in _sleeping until no Build is under way, and StartUpdating gives one a slot
 * in _updating, which RunStep walks. Doomed nodes stay allocated until FinishDestruction, which
 * retires them all before it frees the first. Callbacks may change these lists in mid-loop, so
 * several loops go by index or over a list taken out beforehand.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace halvane::engine {

Scene::~Scene() {
    while (!_roots.empty()) Free(*_roots.back());
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    auto* node = new Node(*this, std::move(name));
    ++_nodeCount;
    node->_parent = parent;
    node->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    node->Siblings().push_back(node);
    if (parent) parent->Notify(&Behaviour::OnChildrenChanged);
    return *node;
}

Node& Scene::Build(std::string name, Node* parent, const std::function<void(Node&)>& build) {
    Node& node = CreateNode(std::move(name), parent);
    // During a build Wake only appends, so cutting back to this size drops what the failed build
    // queued and keeps an outer build's entries. The dropped behaviours miss OnCreate, and Retire
    // then skips their OnDestroy.
    const std::size_t sleepingBefore = _sleeping.size();
    ++_buildDepth;
    try {
        build(node);
    } catch (...) {
        --_buildDepth;
        _sleeping.resize(sleepingBefore);
        node.Destroy();
        throw;
    }
    if (--_buildDepth == 0) WakePending();
    return node;
}

Node* Scene::Find(std::string_view name) const {
    for (Node* root : _roots) {
        if (root->Name() == name) return root;
        if (Node* match = root->Find(name)) return match;
    }
    return nullptr;
}

void Scene::Wake(Behaviour& behaviour) {
    _sleeping.emplace_back(&behaviour);
    if (_buildDepth == 0) WakePending();
}

void Scene::WakePending() {
    // Taken out first, because OnCreate may wake further behaviours, which then queue in a fresh
    // list. The whole batch gets OnCreate before the first of it is refreshed.
    const auto waking = std::exchange(_sleeping, {});
    for (const auto& behaviour : waking) {
        behaviour->OnCreate();
        behaviour->_created = true;
    }
    for (const auto& behaviour : waking) behaviour->RefreshRunning();
}

void Scene::StartUpdating(Behaviour& behaviour) {
    if (!behaviour._hasUpdate && !behaviour._hasFixedUpdate) return;
    behaviour._updateSlot = static_cast<int>(_updating.size());
    _updating.push_back(&behaviour);
}

void Scene::StopUpdating(Behaviour& behaviour) {
    // Leaves a null instead of erasing, so that the other slots and RunStep's index stay right.
    if (behaviour._updateSlot >= 0) _updating[std::exchange(behaviour._updateSlot, -1)] = nullptr;
}

void Scene::FixedUpdate() {
    RunStep(&Behaviour::FixedUpdate, &Behaviour::_hasFixedUpdate);
}

void Scene::Update() {
    RunStep(&Behaviour::Update, &Behaviour::_hasUpdate);
    DropIdleBehaviours();
}

void Scene::RunStep(void (Behaviour::*step)(), bool Behaviour::*hasStep) {
    // By index, because a step may start and stop other behaviours.
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        // OnStart comes once, before whichever step gets here first, even one that the behaviour
        // lacks. It may stop the behaviour, so the slot is tested again below.
        if (_updating[i] && !std::exchange(_updating[i]->_started, true)) _updating[i]->OnStart();
        if (_updating[i] && _updating[i]->*hasStep) (_updating[i]->*step)();
    }
}

// Closes the gaps in order: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1. Without
// the new slot, StopUpdating would null the wrong entry.
void Scene::DropIdleBehaviours() {
    std::size_t kept = 0;
    for (Behaviour* behaviour : _updating) {
        if (!behaviour) continue;
        const bool busy = behaviour->_hasUpdate || behaviour->_hasFixedUpdate;
        behaviour->_updateSlot = busy ? static_cast<int>(kept) : -1;
        if (busy) _updating[kept++] = behaviour;
    }
    _updating.resize(kept);
}

void Scene::FinishDestruction() {
    // All callbacks run before anything is freed, and they may doom further nodes.
    for (bool again = !_doomed.empty(); again;) {
        again = false;
        for (std::size_t i = 0; i < _doomed.size(); ++i) again |= Retire(*_doomed[i]);
    }
    // Nodes that OnChildrenChanged dooms go into the emptied list and wait for the next call.
    for (const auto& node : std::exchange(_doomed, {})) {
        if (!node) continue;
        Node* const parent = node->_parent;
        Free(*node);
        if (parent) parent->Notify(&Behaviour::OnChildrenChanged);
    }
}

void Scene::Clear() {
    while (!_roots.empty()) {
        for (Node* root : _roots) root->Destroy();
        FinishDestruction();
    }
}

// Gives the behaviours of a subtree their last callbacks. Returns whether there was any left to give.
bool Scene::Retire(Node& node) {
    node.Destroy();
    bool any = false;
    for (std::size_t i = 0; i < node._behaviours.size(); ++i) {
        Behaviour& behaviour = *node._behaviours[i];
        // Later passes skip this behaviour, so FinishDestruction ends once a pass finds nothing
        // new.
        if (std::exchange(behaviour._destroyed, true)) continue;
        behaviour.RefreshRunning();
        if (behaviour._created) behaviour.OnDestroy();
        any = true;
    }
    // A copy, since callbacks may change the children.
    for (Node* child : std::vector(node._children)) {
        if (!child->_destroyed) any |= Retire(*child);
    }
    return any;
}

void Scene::Free(Node& node) {
    while (!node._children.empty()) Free(*node._children.back());
    for (const auto& behaviour : node._behaviours) {
        StopUpdating(*behaviour);
        behaviour->Expire();
    }
    while (!node._behaviours.empty()) node._behaviours.pop_back();
    // Unlinking is what ends the loops that free the last child or root until none is left.
    std::erase(node.Siblings(), &node);
    --_nodeCount;
    delete &node;
}

}  // namespace halvane::engine
