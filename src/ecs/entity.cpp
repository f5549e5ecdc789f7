// An entity: a set of components addressed by id.
#include "ecs/entity.h"

#include <algorithm>

#include "ecs/context.h"
#include "ecs/error.h"
#include "ecs/listener.h"

namespace halvane::ecs {

void Entity::RemoveComponent(int id) {
    RequireEnabled("remove", id);
    if (!HasComponent(id)) ThrowAbsent("remove", id);
    // The bit goes first, because ComponentRemoved tests the groups against the remaining
    // components.
    _components.Remove(id);
    _context->ComponentRemoved(*this, id);
}

void Entity::Destroy() {
    if (!_enabled) {
        throw Error("Cannot destroy " + ToString() + " of " + _context->Name() + "!\nIt is already destroyed.",
                    "You should check IsEnabled() before destroying an entity that others may destroy.");
    }
    // Cleared before the context is told, since group membership depends on it.
    _enabled = false;
    // All components go at once, so that no group sees the entity pass through a state that it never had.
    _context->EntityDestroyed(*this, std::exchange(_components, {}));
    // Comes last, as it may hand the object over for reuse. While a collector or an owner still
    // holds it, the object stays disabled and keeps its creation index.
    Unhold();
}

void Entity::Retain(const void* owner) {
    if (std::ranges::find(_owners, owner) != _owners.end()) {
        throw Error("Cannot retain " + ToString() + "!\nThis owner already holds it.",
                    "An owner can hold an entity only once.");
    }
    // Without any hold the object is already listed for reuse, and a new hold would not take it
    // off that list. A destroyed entity that something else still holds can be retained.
    if (_holds == 0) {
        throw Error("Cannot retain " + ToString() + "!\nIt is destroyed and waits to be reused.",
                    "You should keep an EntityRef to an entity that others may destroy.");
    }
    _owners.push_back(owner);
    Hold();
}

void Entity::Release(const void* owner) {
    // The owner is struck off before the hold is dropped, so an object never reaches the reusable
    // list with an owner on it.
    if (std::erase(_owners, owner) == 0) {
        throw Error("Cannot release " + ToString() + "!\nThis owner does not hold it.",
                    "An entity can be released only once, by the owner that retained it.");
    }
    Unhold();
}

std::string Entity::ToString() const {
    std::string names;
    // A destroyed entity has no components left, so it reads like "Entity_4()".
    _components.ForEach([&](int id) { (names += names.empty() ? "" : ", ") += _context->ComponentName(id); });
    return "Entity_" + std::to_string(_creationIndex) + "(" + names + ")";
}

void Entity::SetFlag(int id, bool value) {
    // Clearing a flag on a destroyed entity ends here quietly, as its mask is empty, whereas
    // setting one throws below.
    if (HasComponent(id) == value) return;
    if (!value) return RemoveComponent(id);
    RequireEnabled("add", id);
    Insert(id, nullptr);
}

void Entity::AddListener(int id, void* target, Listener& listener) {
    RequireEnabled("add", id);
    auto* list = static_cast<ListenerList*>(_records[id]);
    if (!list) {
        list = static_cast<ListenerList*>(TakeRecord(id));
        // A pooled record keeps its old contents, so without this the new list would start with a
        // former entity's listeners.
        list->clear();
    }
    list->Add(target, listener);
    // A list that was already in place is exchanged for itself: it is not returned to the pool,
    // but collectors still hear of a replacement. A new one counts as an addition.
    Exchange(id, list);
}

void Entity::RemoveListener(int id, const void* target, bool removeComponentWhenEmpty) {
    // Throws if the entity has no such component, so a listener can't be removed twice once its
    // list is gone.
    ListenerList& list = ListenersAt(id);
    list.RemoveFirst(target);
    if (removeComponentWhenEmpty && list.empty()) return RemoveComponent(id);
    Exchange(id, &list);
}

// A listener record is nothing but its list, so the two share an address.
ListenerList& Entity::ListenersAt(int id) const {
    return *static_cast<ListenerList*>(GetRecord(id));
}

void Entity::Insert(int id, void* record) {
    // Stored before the context is told, because an index reads the record during the addition.
    _records[id] = record;
    Inserted(id);
}

void Entity::Inserted(int id) {
    _components.Add(id);
    _context->ComponentAdded(*this, id);
}

void Entity::Recycle() {
    _context->Recycle(*this);
}

void Entity::RequireAddable(int id) const {
    RequireEnabled("add", id);
    if (HasComponent(id)) {
        throw Error(Refusal("add", id) + "The entity already has this component.",
                    "You should check if the entity has the component before adding it, or replace it.");
    }
}

void Entity::ThrowAbsent(const char* verb, int id) const {
    // GetRecord tests only for a null record, and destruction nulls them all, so the two causes
    // are told apart here.
    if (!_enabled) ThrowDestroyed(verb, id);
    throw Error(Refusal(verb, id) + "The entity does not have this component.",
                "You should check if the entity has the component first.");
}

void Entity::ThrowDestroyed(const char* verb, int id) const {
    throw Error(Refusal(verb, id) + "The entity is destroyed.",
                "You should keep an EntityRef to an entity that others may destroy, and check it first.");
}

std::string Entity::Refusal(const char* verb, int id) const {
    return std::string("Cannot ") + verb + " " + _context->ComponentName(id) + " on " + ToString() + " of " +
           _context->Name() + "!\n";
}

}  // namespace halvane::ecs
