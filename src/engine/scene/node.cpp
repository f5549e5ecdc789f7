// A node's hierarchy, active state and behaviours. Callbacks may change any list that is being walked, so the loops
// here go by index or over copies.
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace halvane::engine {

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActive();
    if (_parent) _parent->Notify(&Behaviour::OnChildrenChanged);
}

void Node::Destroy() {
    // The flag lets only the first call schedule the node.
    if (!std::exchange(_destroyed, true)) _scene.ScheduleDestruction(*this);
}

Node& Node::AddChild(std::string name) {
    return _scene.CreateNode(std::move(name), this);
}

// A null parent makes the node a root. It joins its new siblings as the last one.
void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent) return;
    // The walk begins at the new parent itself, which also catches a node put under itself, and it
    // throws before any list has changed.
    for (const Node* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::logic_error("The node \"" + _name + "\" cannot become its own descendant");
    }
    // Read before the move, since both are derived from the current ancestors. Scale is not
    // carried over, so Keep::World can still change the size in the world.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();

    // Siblings follows _parent: here it is the former list, and after the exchange below it is the
    // new one.
    std::erase(Siblings(), this);
    Node* const formerParent = std::exchange(_parent, parent);
    Siblings().push_back(this);
    // Needed even though the setters below can invalidate too: with Keep::Local they are not
    // called, and an unchanged local value makes them do nothing.
    InvalidateWorldTransform();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
    }

    NotifyParentChanged();
    RefreshActive();
    if (formerParent) formerParent->Notify(&Behaviour::OnChildrenChanged);
    if (_parent) _parent->Notify(&Behaviour::OnChildrenChanged);
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // SetAsLastSibling passes the count and relies on this clamp: with three siblings, 3 becomes
    // 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index is the final place, counted without the node: moving A to 2 in A, B, C gives B, C,
    // A.
    siblings.insert(siblings.begin() + index, this);
    if (_parent) _parent->Notify(&Behaviour::OnChildrenChanged);
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
        // A child's whole subtree is searched before its next sibling. The node itself is not
        // tested.
        if (Node* match = child->Find(name)) return match;
    }
    return nullptr;
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->_node = this;
    _behaviours.push_back(std::move(behaviour));
    // The behaviour already has its node and its place in the list when it is woken, so GetNode
    // and Get work in its callbacks.
    _scene.Wake(*_behaviours.back());
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : _scene._roots;
}

void Node::Notify(void (Behaviour::*step)()) {
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        // This refers to the behaviour and not to its slot, so it stays valid if a callback adds
        // another and the vector grows.
        Behaviour& behaviour = *_behaviours[i];
        if (behaviour._created && !behaviour._destroyed) (behaviour.*step)();
    }
}

void Node::NotifyParentChanged() {
    Notify(&Behaviour::OnParentChanged);
    for (Node* child : std::vector(_children)) child->NotifyParentChanged();
}

void Node::RefreshActive() {
    // A node switched on under an inactive parent stays inactive in the hierarchy, so its subtree
    // needs no refresh.
    if (_activeInHierarchy == (_active && (!_parent || _parent->_activeInHierarchy))) return;
    // The flags of the whole subtree come first, so that each callback sees the final state.
    RefreshActiveFlags();
    RefreshBehaviours();
}

void Node::RefreshActiveFlags() {
    _activeInHierarchy = _active && (!_parent || _parent->_activeInHierarchy);
    for (Node* child : _children) child->RefreshActiveFlags();
}

void Node::RefreshBehaviours() {
    for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->RefreshRunning();
    for (Node* child : std::vector(_children)) child->RefreshBehaviours();
}

}  // namespace halvane::engine
