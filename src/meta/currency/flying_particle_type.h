// The kinds of icon that fly to a counter.
#pragma once

namespace halvane {

enum class FlyingParticleType { Currency, Experience };

}  // namespace halvane
