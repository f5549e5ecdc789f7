// A context: the owner of a family of entities, their records, groups and indices.
#include "ecs/context.h"

#include <cctype>

#include "ecs/collector.h"
#include "ecs/error.h"

namespace halvane::ecs {

namespace {

// Runs no code of the caller's, which is what makes every change safe to make from inside a callback.
void UpdateMembership(GroupCore& group, Entity& entity) {
    // A disabled entity matches nothing, which is how a destroyed one leaves its groups.
    const bool matches = entity.IsEnabled() && group.When.Accepts(entity.Components());
    if (matches == group.Members.Contains(entity)) return;
    matches ? group.Members.Add(entity) : group.Members.Remove(entity);
    // Comparing with the opposite lets AddedOrRemoved through both ways: when an entity enters,
    // the opposite is Removed, so watchers of Added and of AddedOrRemoved collect it.
    const Change opposite = matches ? Change::Removed : Change::Added;
    for (const GroupCore::Watcher& watcher : group.Watchers) {
        if (watcher.Kind != opposite) watcher.Target->Collect(entity);
    }
}

// The members of a group that a replacement must look up: none when the group asks only for the replaced component.
const EntitySet* MembersToCheck(const GroupCore& group) {
    return group.When.SoleId() >= 0 ? nullptr : &group.Members;
}

std::string HolderAccessor(std::string componentName) {
    componentName[0] = char(std::tolower(static_cast<unsigned char>(componentName[0])));
    return componentName + "Entity";
}

}  // namespace

ContextCore::ContextCore(const ContextInfo& info, EntityFactory factory)
    : _kinds(info.TotalComponents), _info(info), _factory(factory), _life(std::make_shared<char>()) {
    // Reserved in full, because each entity keeps a pointer to the start of this array and a
    // reallocation would leave it dangling.
    _pools.reserve(info.TotalComponents);
    for (int id = 0; id < info.TotalComponents; ++id) _pools.emplace_back(info.ComponentTypes[id]);
}

ContextCore::~ContextCore() {  // NOLINT(bugprone-exception-escape): see the declaration
    ReleaseContents();
}

GroupCore& ContextCore::GroupOf(const Condition& condition) {
    // Membership is reconsidered only through the ids that a condition mentions. Requiring one in
    // All or Any means that each member holds a mentioned component, so its destruction is sure to
    // reach the group.
    if (condition.All.IsEmpty() && condition.Any.IsEmpty()) {
        throw Error(std::string("Cannot make a group of ") + Name() + " that asks for no component!",
                    "You should start a matcher with AllOf or AnyOf.");
    }
    const ComponentMask mentioned = condition.Mentioned();
    int someId = 0;
    // Leaves the highest mentioned id. A group is listed under every id that it mentions, so
    // searching one list is enough: a condition on 3 and 70 is looked up under 70.
    mentioned.ForEach([&](int id) { someId = id; });
    for (GroupCore* group : _kinds[someId].Groups) {
        if (group->When == condition) return *group;
    }

    // Held by pointer, so that the group keeps its address when the vector grows; the kinds and
    // collectors refer to it.
    GroupCore& group = *_groups.emplace_back(std::make_unique<GroupCore>());
    group.When = condition;
    mentioned.ForEach([&](int id) { _kinds[id].Groups.push_back(&group); });
    // Entities that already match become members, but no watcher is registered yet, so no
    // collector hears of them.
    for (Entity* entity = _enabled.First(); entity; entity = _enabled.After(*entity)) UpdateMembership(group, *entity);
    return group;
}

void ContextCore::DestroyAllEntities() {
    while (Entity* entity = _enabled.First()) entity->Destroy();
}

void ContextCore::Reset() {
    // Destroying comes first because it fills the collectors, and a collected entity is held.
    // Clearing them then lets those objects go back for reuse. The check for owners follows, so
    // when it throws, the entities are already destroyed.
    DestroyAllEntities();
    for (const auto& group : _groups) {
        for (const GroupCore::Watcher& watcher : group->Watchers) watcher.Target->Clear();
    }
    for (const PooledEntity& pooled : _pool) {
        if (pooled.Object->_owners.empty()) continue;
        throw Error(std::string("Cannot reset ") + Name() + "!\n" + pooled.Object->ToString() + " is still retained.",
                    "You should release every retained entity before resetting its context.");
    }
    // Creation indices start over, but the generation of each object goes on counting, so an
    // object's new entity still differs from its earlier ones.
    _nextCreationIndex = 0;
}

void ContextCore::ReleaseContents() {
    // A destructor run from here may use the context again, so go on until a round finds nothing.
    for (bool foundAny = true; foundAny;) {
        foundAny = false;
        for (int id = 0; id < TotalComponents(); ++id) {
            // Repeated for every id, since a destructor run by the previous pool may have made
            // entities. Destroying them returns their records to the pools before the next one is
            // emptied.
            DestroyAllEntities();
            if (_pools[id].DeleteAll()) foundAny = true;
        }
    }
}

Entity& ContextCore::NewEntity() {
    if (_reusable.empty()) {
        // The record array starts out all null. The object's slot is its index in _pool, which
        // never changes, as the pool only grows.
        PooledEntity& pooled = _pool.emplace_back(PooledEntity{_factory(), std::make_unique<void*[]>(_kinds.size())});
        pooled.Object->_context = this;
        pooled.Object->_records = pooled.Records.get();
        pooled.Object->_pools = _pools.data();
        pooled.Object->_slot = std::uint32_t(_pool.size() - 1);
        _reusable.push_back(pooled.Object.get());
    }
    Entity& entity = *_reusable.back();
    _reusable.pop_back();
    entity._creationIndex = _nextCreationIndex++;
    entity._enabled = true;
    // The first entity of an object gets generation 1, so 0 belongs to none.
    ++entity._generation;
    // This is the context's own hold, which Destroy gives up. The object returns to _reusable when
    // the last hold goes.
    entity.Hold();
    _enabled.Add(entity);
    if (!_entityCreated.IsEmpty()) _entityCreated.Raise(entity);
    return entity;
}

void ContextCore::RequireNoHolder(int id) const {
    // With several holders the lookup itself throws, and with a different message.
    if (!FindHolder(id)) return;
    const std::string name = ComponentName(id);
    throw Error("Could not set " + name + "!\n" + Name() + " already has an entity with " +
                    _info.ComponentTypes[id].RecordName + "!",
                "You should check if the context already has a " + HolderAccessor(name) +
                    " before setting it or use context.Replace" + name + "().");
}

void ContextCore::SetUniqueFlag(int id, bool value) {
    Entity* holder = FindHolder(id);
    if (value && !holder) NewEntity().SetFlag(id, true);
    // Clearing the flag destroys the whole entity, along with any other component that it was
    // given. Setting the value that is already in force does nothing.
    if (!value && holder) holder->Destroy();
}

void ContextCore::AddEntityIndex(int id, std::unique_ptr<EntityIndex> index) {
    _kinds[id].Index = std::move(index);
}

void ContextCore::ComponentAdded(Entity& entity, int id) {
    Kind& kind = _kinds[id];
    ++kind.HolderCount;
    // Adding and removing are the same operation. With holders at 0x10 and 0x30 the field is 0x20,
    // which is no address, so the count must be checked first; once 0x10 leaves, 0x30 remains.
    kind.HolderAddresses ^= reinterpret_cast<std::uintptr_t>(&entity);
    for (GroupCore* group : kind.Groups) UpdateMembership(*group, entity);
    if (kind.Index) kind.Index->Add(entity, entity._records[id]);
    // Raised last, so that a callback finds the groups and the index up to date and may change the
    // entity again.
    if (!_componentAdded.IsEmpty()) _componentAdded.Raise(entity, id);
}

void ContextCore::Watch(GroupCore& group, Collector& collector, Change kind) {
    group.Watchers.push_back({&collector, kind});
    const EntitySet* members = MembersToCheck(group);
    // The kind of change is not consulted: a replacement reaches even a collector that watches for
    // Removed. AnyTriggerHolds can sort such entities out later.
    group.When.Mentioned().ForEach([&](int id) { _kinds[id].Replacements.push_back({members, &collector}); });
}

void ContextCore::Unwatch(GroupCore& group, const Collector& collector) {
    // Must be worked out just as in Watch, or the entries would not be found. Comparing it as well
    // spares those that the collector has through other groups sharing an id.
    const EntitySet* members = MembersToCheck(group);
    std::erase_if(group.Watchers, [&](const GroupCore::Watcher& watcher) { return watcher.Target == &collector; });
    group.When.Mentioned().ForEach([&](int id) {
        std::erase_if(_kinds[id].Replacements, [&](const Replacement& replacement) {
            return replacement.Target == &collector && replacement.Members == members;
        });
    });
}

// Here, beside the context's other changes, whose tables it reads. The common case calls nothing, so it keeps no state
// safe from calls. A collector that has yet to meet the entity's slot sends all of them through the full path again,
// which a collector that has the entity already ignores.
void Entity::Replaced(int id) {
    const ContextCore::Kind& kind = _context->_kinds[id];
    for (const ContextCore::Replacement& replacement : kind.Replacements) {
        // Null means that holding the component is membership enough, so no lookup is needed.
        if (replacement.Members && !replacement.Members->Contains(*this)) continue;
        if (!replacement.Target->TryCollect(*this)) [[unlikely]]
            return _context->ComponentReplacedSlowly(*this, id);
    }
    if (kind.Index) [[unlikely]]
        return _context->Reindex(*this, id);
}

void ContextCore::ComponentReplacedSlowly(Entity& entity, int id) {
    for (const Replacement& replacement : _kinds[id].Replacements) {
        if (!replacement.Members || replacement.Members->Contains(entity)) replacement.Target->Collect(entity);
    }
    if (_kinds[id].Index) Reindex(entity, id);
}

void ContextCore::Reindex(Entity& entity, int id) {
    EntityIndex& index = *_kinds[id].Index;
    // The previous record is already back in its pool by now, so an index must find its old entry
    // from the entity alone.
    index.Remove(entity);
    index.Add(entity, entity._records[id]);
}

void ContextCore::ComponentRemoved(Entity& entity, int id) {
    Kind& kind = _kinds[id];
    --kind.HolderCount;
    kind.HolderAddresses ^= reinterpret_cast<std::uintptr_t>(&entity);
    // The caller has already cleared the component's bit, or all of them, and the groups are
    // judged by that. The record goes back to its pool last, after the index has let go of the
    // entity; a flag has none to return.
    for (GroupCore* group : kind.Groups) UpdateMembership(*group, entity);
    if (kind.Index) kind.Index->Remove(entity);
    if (void* record = std::exchange(entity._records[id], nullptr)) ReturnRecord(id, record);
}

void ContextCore::EntityDestroyed(Entity& entity, ComponentMask components) {
    _enabled.Remove(entity);
    // The entity's own mask is already empty, hence the copy. A group leaves at the first id that
    // it mentions: for one asking for 2 and 5, the entity goes at 2, and the visit at 5 finds
    // nothing to change.
    components.ForEach([&](int id) { ComponentRemoved(entity, id); });
}

void ContextCore::ThrowNoSingleHolder(int id) const {
    const std::string name = ComponentName(id);
    const std::string refusal = "Cannot get " + name + " of " + Name() + "!\n";
    // A count of 0 arrives only from RequireHolder, as FindHolder answers that case with null.
    if (const int count = _kinds[id].HolderCount) {
        throw Error(refusal + std::to_string(count) + " entities have this unique component.",
                    "You should give it to one entity at a time, or walk its group.");
    }
    throw Error(refusal + "No entity has this component.", "You should check has" + name + "() first.");
}

}  // namespace halvane::ecs
