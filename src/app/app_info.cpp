/*
 * Hands out BELVEX_VERSION as the app's version text.
 */
#include "app/app_info.h"

namespace halvane {

std::string_view AppInfo::Version() {
    return BELVEX_VERSION;
}

}  // namespace halvane
