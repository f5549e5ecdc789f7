// The tracker that reports to the attribution service, under the event tokens of "Service Config".
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "services/tracking/tracker.h"

namespace halvane {

std::unique_ptr<ITracker> CreateAdjustTracker(Contexts& contexts);

}  // namespace halvane
