// Whether the network can be reached.
#pragma once

#include "engine/platform/network_reachability.h"

namespace halvane {

// The verdict of the app's own probe.
enum class Reachability { None, Online, Offline };

// What the device says about its connection.
using engine::NetworkReachability;

}  // namespace halvane
