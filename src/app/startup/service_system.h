// A system whose only job is to own a service from its initialize step on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ecs/feature.h"

namespace halvane {

// The arguments are copied for T's constructor:
//     Add<ServiceSystem<ModalService>>("InitializeModalServiceSystem", std::ref(contexts));
template <class T>
class ServiceSystem : public ecs::System {
public:
    template <class... Arguments>
    explicit ServiceSystem(std::string name, Arguments... arguments)
        : System(std::move(name)), _create([=] { return std::make_unique<T>(arguments...); }) {}

    void Initialize() override { _service = _create(); }

private:
    std::function<std::unique_ptr<T>()> _create;
    std::unique_ptr<T> _service;
};

}  // namespace halvane
