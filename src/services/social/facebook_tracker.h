// The tracker that reports to the social network's app events.
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "services/tracking/tracker.h"

namespace halvane {

std::unique_ptr<ITracker> CreateFacebookTracker(Contexts& contexts);

}  // namespace halvane
