// The game's own saved values. Unlike the framework's, their keys do not start with the game's name.
#pragma once

#include "app/user_data/preference_values.h"

namespace halvane::belvex::SavegameService {

inline bool TutorialComplete() {
    return LoadPreference("TutorialComplete", 0) != 0;
}

inline void SetTutorialComplete(bool complete) {
    StorePreference("TutorialComplete", complete);
}

inline int HighestLevel() {
    return LoadPreference("HighestLevel", 0);
}

inline void SetHighestLevel(int level) {
    StorePreference("HighestLevel", level);
}

}  // namespace halvane::belvex::SavegameService
