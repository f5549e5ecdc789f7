// Sessions and their statistics. One begins at start-up and at every resume, and ends at every pause.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class SessionFeature : public ecs::Feature {
public:
    explicit SessionFeature(Contexts& contexts);

private:
    void AddUserData(AppContext& app);
};

}  // namespace halvane
