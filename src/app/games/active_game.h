// The hosted game that is running.
#pragma once

#include <string>

#include "contexts/fwd.h"

namespace halvane {

class IGame;

// Null while none is.
IGame* ActiveGame(const AppContext& app);

// Throws std::logic_error while none is.
std::string ActiveGameName(const AppContext& app);

}  // namespace halvane
