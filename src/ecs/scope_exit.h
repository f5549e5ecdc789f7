// Runs a function when a scope is left, also by an exception.
#pragma once

namespace halvane::ecs {

template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(function) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _function(); }

private:
    Function _function;
};

}  // namespace halvane::ecs
