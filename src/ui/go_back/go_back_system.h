// The back key, which runs the go-back action that was registered last.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

class GoBackSystem : public ecs::System {
public:
    explicit GoBackSystem(Contexts& contexts) : _app(contexts.app) {}

    void Initialize() override;
    void Execute() override;

private:
    AppContext& _app;
    std::uint64_t _handledFrame = 0;
};

}  // namespace halvane
