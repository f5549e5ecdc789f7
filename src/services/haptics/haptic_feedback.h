// The kinds of haptic that can be requested.
#pragma once

namespace halvane {

enum class ImpactFeedback { None, Light, Medium, Heavy };

enum class NotificationFeedback { None, Success, Warning, Error };

}  // namespace halvane
