// The tracker that reports to the engine vendor's analytics.
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "services/tracking/tracker.h"

namespace halvane {

std::unique_ptr<ITracker> CreateEngineTracker(Contexts& contexts);

}  // namespace halvane
