// The single instances of engine modules and app services.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace halvane {

// Makes the newest T reachable as T::Instance() for as long as it lives. It owns nothing: the Engine owns its modules
// and the pipeline its services, so the whole app can start and stop many times in one process.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Throws std::logic_error when there is none.
    static T& Instance() {
        if (!_instance) throw std::logic_error(std::string("This service is not running: ") + typeid(T).name());
        return *static_cast<T*>(_instance);
    }

    static T* TryInstance() { return static_cast<T*>(_instance); }

protected:
    Service() { _instance = this; }
    ~Service() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Service* _instance = nullptr;
};

}  // namespace halvane
