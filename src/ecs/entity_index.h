// Indices that find entities by a field of one component.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/context.h"

namespace halvane::ecs {

[[noreturn]] void ThrowDuplicateKey(const char* indexName, const Entity& holder, const Entity& newcomer);

// At most one entity per key. A second one is refused: it keeps its component, but the key stays with the first.
template <class Record, class Key, Key Record::*field>
class PrimaryIndex final : public EntityIndex {
public:
    explicit PrimaryIndex(const char* name) : _name(name) {}

    Entity* Find(const Key& key) const {
        auto found = _entities.find(key);
        return found == _entities.end() ? nullptr : found->second;
    }

private:
    void Add(Entity& entity, const void* record) override {
        auto [entry, isNew] = _entities.try_emplace(static_cast<const Record*>(record)->*field, &entity);
        if (!isNew) ThrowDuplicateKey(_name, *entry->second, entity);
        if (entity.Slot() >= _keys.size()) _keys.resize(entity.Slot() + 1);
        _keys[entity.Slot()] = &entry->first;
    }

    void Remove(Entity& entity) override {
        if (entity.Slot() >= _keys.size()) return;
        if (const Key* key = std::exchange(_keys[entity.Slot()], nullptr)) _entities.erase(_entities.find(*key));
    }

    const char* _name;
    std::unordered_map<Key, Entity*> _entities;
    std::vector<const Key*> _keys;  // by slot; the record cannot be asked, as it may have been edited in place
};

// Any number of entities per key.
template <class Record, class Key, Key Record::*field>
class MultiIndex final : public EntityIndex {
public:
    // The set of a key is made on demand and stays, so a caller may keep it.
    const EntitySet& Find(const Key& key) { return _entities[key]; }

private:
    void Add(Entity& entity, const void* record) override {
        EntitySet& set = _entities[static_cast<const Record*>(record)->*field];
        set.Add(entity);
        if (entity.Slot() >= _sets.size()) _sets.resize(entity.Slot() + 1);
        _sets[entity.Slot()] = &set;
    }

    void Remove(Entity& entity) override { _sets[entity.Slot()]->Remove(entity); }

    std::unordered_map<Key, EntitySet> _entities;
    std::vector<EntitySet*> _sets;  // by slot
};

}  // namespace halvane::ecs
