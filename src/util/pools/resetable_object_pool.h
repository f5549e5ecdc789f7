// A pool that prepares each object as it is taken and as it is returned.
#pragma once

#include "util/object_pool.h"

namespace halvane {

template <class T>
class ResetableObjectPool {
public:
    // Called with true for an object that is taken, with false for one that is returned.
    using Reset = std::function<void(const T& object, bool taken)>;

    ResetableObjectPool(std::function<T()> factory, Reset reset)
        : _pool(std::move(factory)), _reset(std::move(reset)) {}

    T Get() {
        T object = _pool.Get();
        _reset(object, true);
        return object;
    }

    void Push(T object) {
        _pool.Push(object);
        _reset(object, false);
    }

    std::vector<T> Drain() { return _pool.Drain(); }

private:
    ObjectPool<T> _pool;
    Reset _reset;
};

}  // namespace halvane
