// Starts the analytics suite with its remote configuration, deep links and push messages.
//
// Whatever needs the suite makes an App entity with `InitializeFirebase`, and is called back with whether it is ready.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class FirebaseFeature final : public ecs::Feature {
public:
    explicit FirebaseFeature(Contexts& contexts);
};

}  // namespace halvane
