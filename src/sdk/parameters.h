// The values that go with an event.
#pragma once

#include "engine/json/json.h"

namespace halvane::sdk {

// Named texts, whole numbers, reals and bools, in the order given: `{{"level", 3}, {"reused", false}}`.
using Parameters = engine::Json::Object;

}  // namespace halvane::sdk
