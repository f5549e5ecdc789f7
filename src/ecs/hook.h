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
    explicit Subscription(std::shared_ptr<const void> token) : _token(std::move(token)) {}

    void Reset() { _token.reset(); }

private:
    std::shared_ptr<const void> _token;
};

// A callback may subscribe, unsubscribe and raise the hook again. One added during a call hears the next call.
template <class... Arguments>
class Hook {
public:
    using Callback = std::function<void(Arguments...)>;

    bool IsEmpty() const { return _entries.empty(); }

    Subscription Subscribe(Callback callback) {
        if (_depth == 0) std::erase_if(_entries, [](const Entry& entry) { return entry.Token.expired(); });
        auto token = std::make_shared<char>();
        _entries.push_back({token, std::make_unique<Callback>(std::move(callback))});
        return Subscription(std::move(token));
    }

    void Raise(Arguments... arguments) {
        ++_depth;
        const ScopeExit leave([this] { --_depth; });
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (!_entries[i].Token.expired()) (*_entries[i].Call)(arguments...);
        }
    }

private:
    struct Entry {
        std::weak_ptr<const void> Token;
        std::unique_ptr<Callback> Call;  // stays in place while it runs, though the list may grow
    };

    std::vector<Entry> _entries;
    int _depth = 0;
};

}  // namespace halvane::ecs
