// The app's own page in the store, where players rate it.
#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace halvane {

class AppRating {
public:
    // "HasStorePage" of the service config. Without a page, no button may offer to rate.
    static bool HasStorePage();
    // Opens the page, and remembers that the player need not be asked again.
    static void Rate();
};

class AppStoreService : public Service<AppStoreService> {
public:
    void OpenPlayStore(std::string_view appId) const;
};

}  // namespace halvane
