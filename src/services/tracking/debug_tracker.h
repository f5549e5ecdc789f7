// The tracker that sends nothing, and writes a debug line for each event to the logger "DebugTracker".
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "services/tracking/tracker.h"

namespace halvane {

std::unique_ptr<ITracker> CreateDebugTracker(Contexts& contexts);

}  // namespace halvane
