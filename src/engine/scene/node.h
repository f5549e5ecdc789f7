// A node of the scene: a transform in a hierarchy, carrying behaviours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

class Scene;

// Made and owned by the scene. It stays in memory until the end of the frame in which it is destroyed.
class Node final : public Trackable {
public:
    enum class Keep { Local, World };

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    int Layer() const { return _layer; }  // 0 to 31
    void SetLayer(int layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Removes the node and its descendants at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // Hierarchy. A root has no parent; later siblings are drawn over earlier ones.
    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    Node& AddChild(std::string name);
    void SetParent(Node* parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }
    // The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view name) const;

    // Transform, relative to the parent.
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // Transform, in the world.
    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Behaviours. Inside Scene::Build a new one wakes when the build ends; otherwise it wakes before Add returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto behaviour = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *behaviour;
        Attach(std::move(behaviour));
        return added;
    }

    // The first behaviour that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& behaviour : _behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }

    // The nearest T on this node or an ancestor.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    // Every T on this node and its descendants, depth first, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

private:
    friend class Scene;

    Node(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& behaviour : _behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) matches.push_back(match);
        }
        for (const Node* child : _children) child->Collect(matches);
    }

    void Attach(std::unique_ptr<Behaviour> behaviour);
    std::vector<Node*>& Siblings() const;
    void Notify(void (Behaviour::*step)());
    void NotifyParentChanged();
    void RefreshActive();
    void RefreshActiveFlags();
    void RefreshBehaviours();
    void LocalTransformChanged();
    void InvalidateWorldTransform();

    Scene& _scene;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    Vector3 _localPosition{0};
    Quaternion _localRotation = kNoRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _localToWorld{1};
    mutable bool _worldTransformStale = true;
};

}  // namespace halvane::engine
