// A stack of objects that are expensive to make.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace halvane {

template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> factory) : _factory(std::move(factory)) {}

    // The object pushed last, or a new one when the pool is empty.
    T Get() {
        if (_objects.empty()) return _factory();
        T object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void Push(T object) { _objects.push_back(std::move(object)); }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_objects, predicate);
    }

    // Empties the pool and returns what it held.
    std::vector<T> Drain() { return std::exchange(_objects, {}); }

private:
    std::function<T()> _factory;
    std::vector<T> _objects;
};

}  // namespace halvane
