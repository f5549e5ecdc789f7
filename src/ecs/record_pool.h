// The records of one component type, each either held by an entity or free. The context deletes them through
// DeleteAll, once no entity holds any; the pool's own destructor frees nothing.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ecs/component.h"

namespace halvane::ecs {

class RecordPool {
public:
    explicit RecordPool(const ComponentType& type) : _type(&type) {}

    // A returned record keeps its values until it is taken again, so a reference to it stays readable for the moment.
    void* Take() {
        if (_freeCount == 0) [[unlikely]]
            return TakeNew();
        return _free[--_freeCount];
    }

    // The record must be one of this pool's that is held. There is always room, as the free list covers them all.
    void Return(void* record) { _free[_freeCount++] = record; }

    // Deletes every record, held or free, and says whether there was any.
    bool DeleteAll() {
        _free.clear();
        _freeCount = 0;
        const std::vector<void*> all = std::exchange(_all, {});
        for (void* record : all) _type->Delete(record);
        return !all.empty();
    }

private:
    [[gnu::noinline]] void* TakeNew() {
        void* record = _all.emplace_back(_type->Create());
        _free.resize(_all.size());
        return record;
    }

    const ComponentType* _type;
    std::vector<void*> _all;
    std::vector<void*> _free;  // as long as _all; the first _freeCount are free
    std::size_t _freeCount = 0;
};

}  // namespace halvane::ecs
