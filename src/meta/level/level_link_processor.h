// Starts the level that a link names: belvex://open?level=7. It counts from 0, so the player sees level 8.
#pragma once

#include "services/links/link_processors.h"

namespace halvane {

class LevelDynamicLinkProcessor final : public AbstractDynamicLinkProcessor {
public:
    std::vector<std::string> RequiredKeys() const override;
    void Execute(Contexts& contexts) override;

    // -1 when the value is no decimal int.
    int Level() const;
};

}  // namespace halvane
