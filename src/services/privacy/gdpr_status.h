// The answer to one consent question. The numbers are stored.
#pragma once

namespace halvane {

enum class GdprStatus { NotAffected = 0, OptIn = 1, OptOut = 2 };

}  // namespace halvane
