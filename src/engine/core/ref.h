// Checked references: whatever outlives a call holds one of these instead of a bare pointer.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace halvane {

// Tells whether a Trackable is still there. A default-made watch has already expired.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(std::weak_ptr<const void> token) : _token(std::move(token)) {}

    bool IsAlive() const { return !_token.expired(); }

private:
    std::weak_ptr<const void> _token;
};

// Base of objects that can be referred to by a Ref, or own callbacks. Also useful as a plain member.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    LifeWatch Watch() const { return LifeWatch(_token); }

    // Wraps a callback so that it does nothing once this object is gone. Call it on the object's thread.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [watch = Watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (watch.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    // Expires every reference before the destructor runs.
    void Expire() { _token.reset(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

// A non-owning pointer that reads as null once its target is gone. T may be incomplete, or an interface of a
// Trackable class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _watch(target ? target->Watch() : LifeWatch()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _watch(other.Watch()) {}

    T* Get() const { return _watch.IsAlive() ? _target : nullptr; }
    const LifeWatch& Watch() const { return _watch; }
    explicit operator bool() const { return _watch.IsAlive(); }

    // Both throw std::logic_error when the target is gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_watch.IsAlive()) throw std::logic_error("The object behind this reference is gone");
        return *_target;
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    LifeWatch _watch;
};

}  // namespace halvane
