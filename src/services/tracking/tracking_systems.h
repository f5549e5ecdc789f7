// Systems that turn changes of state into tracking events, so that whatever causes a change need not know of tracking.
// Each is added by the feature whose state it watches.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Reports "ad", the top modal or "game" as the screen: "AppRatingPopup" is "apprating".
void AddTrackTopModalSystem(ecs::Feature& feature, Contexts& contexts);

// Reports each selection that differs from the last one reported, at the start and on a `SkinChangedTrackRequest`.
void AddTrackSkinSelectedSystem(ecs::Feature& feature, Contexts& contexts);
void AddTrackSkinUnlockedSystem(ecs::Feature& feature, Contexts& contexts);

// Both report the status that stands when the services have started, and every later one.
void AddTrackNetworkStatusSystem(ecs::Feature& feature, Contexts& contexts);
void AddTrackTrackingAuthorizationStatusSystem(ecs::Feature& feature, Contexts& contexts);

// Fills in App `TrackingAuthorizationStatus` at the start, for a platform that asks for the authorisation.
void AddTrackingAuthorizationStatusSystem(ecs::Feature& feature, Contexts& contexts);

// This platform has no consent alert, and so no configuration of one to report.
void AddTrackConsentAlertConfigSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
