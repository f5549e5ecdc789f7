// Turns the activated remote document into Config `RemoteConfig`.
#pragma once

#include "contexts/fwd.h"
#include "engine/core/service.h"

namespace halvane {

class FirebaseRemoteConfigService : public Service<FirebaseRemoteConfigService> {
public:
    // The remote parameter whose text is the document.
    static constexpr char kParameter[] = "config";

    // Applies the document that an earlier run activated, if there is one.
    explicit FirebaseRemoteConfigService(Contexts& contexts);

    // An empty text changes nothing; one that is not a JSON object leaves a null document.
    void UpdateRemoteConfig();

private:
    Contexts& _contexts;
};

}  // namespace halvane
