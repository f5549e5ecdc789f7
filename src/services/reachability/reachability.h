// Whether the network can be reached.
#pragma once

namespace halvane {

// The verdict of the app's own probe.
enum class Reachability { None, Online, Offline };

// What the device says about its connection.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace halvane
