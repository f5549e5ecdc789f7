// Values that more than one tracker sends, in the forms that the reports expect whatever the player's locale.
#pragma once

#include <string>

#include "contexts/fwd.h"
#include "services/privacy/tracking_authorization.h"
#include "util/strings.h"

namespace halvane {

// Two decimals and groups of thousands: "1,234.50".
std::string DurationText(float seconds);
const char* NameOf(TrackingAuthorizationStatus status);

// "<type>_<id>".
std::string QualifiedSkinId(const std::string& skinType, const std::string& skinId);

bool IsPreAttUser(const AppContext& app);
const std::string& CurrentThemeId(const ConfigContext& config);

}  // namespace halvane
