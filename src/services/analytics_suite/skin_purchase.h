// How a skin was come by, as the analytics suite is told.
#pragma once

#include "contexts/fwd.h"
#include "sdk/parameters.h"

namespace halvane {

// For a skin that has just been unlocked and paid for. Throws when there is no such skin.
sdk::Parameters DescribeSkinPurchase(Contexts& contexts, const std::string& skinId);

}  // namespace halvane
