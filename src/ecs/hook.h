// Callbacks that run the moment something happens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ecs/scope_exit.h"

namespace halvane::ecs {

// Keeps a callback registered until it is dropped or reset. It may outlive the hook.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<const void> callback) : _callback(std::move(callback)) {}

    void Reset() { _callback.reset(); }

private:
    std::shared_ptr<const void> _callback;
};

// A callback may subscribe, unsubscribe and raise the hook again. One added during a call hears the next call.
template <class... Arguments>
class Hook {
public:
    using Callback = std::function<void(Arguments...)>;

    bool IsEmpty() const { return _callbacks.empty(); }

    Subscription Subscribe(Callback callback) {
        if (_depth == 0) std::erase_if(_callbacks, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<const Callback>(std::move(callback));
        _callbacks.push_back(shared);
        return Subscription(std::move(shared));
    }

    void Raise(Arguments... arguments) {
        ++_depth;
        const ScopeExit leave([this] { --_depth; });
        for (std::size_t i = 0, count = _callbacks.size(); i < count; ++i) {
            if (const auto callback = _callbacks[i].lock()) (*callback)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<const Callback>> _callbacks;
    int _depth = 0;
};

}  // namespace halvane::ecs
