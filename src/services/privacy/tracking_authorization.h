// The answers to the tracking prompt and to the popup that comes before it.
#pragma once

namespace halvane {

enum class TrackingAuthorizationStatus { NotRequired = -1, NotDetermined, Restricted, Denied, Authorized };

enum class ConsentAlertPrePopupResult { Allow, Deny, Later };

}  // namespace halvane
