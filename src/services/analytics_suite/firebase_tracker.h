// The tracker that reports to the analytics suite.
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "services/tracking/tracker.h"

namespace halvane {

std::unique_ptr<ITracker> CreateFirebaseTracker(Contexts& contexts);

}  // namespace halvane
