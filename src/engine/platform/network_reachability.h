// The kind of network that the device is connected to. It says nothing of whether the internet answers.
#pragma once

namespace halvane::engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace halvane::engine
