/*
 * Turns values into report text without consulting a locale, and reads the few context values that
 * trackers share.
 */
#include "services/tracking/tracked_values.h"

#include "contexts/contexts.h"
#include "ui/theme/theme_config.h"

namespace halvane {

std::string DurationText(float seconds) {
    std::string text = fmt::format("{:.2f}", seconds);
    // Skips the minus sign, so that -123 does not become "-,123.00".
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Walks left from the point in steps of three: "1234567.00" gets a comma at 4, then at 1, and
    // becomes "1,234,567.00". Text without a point, such as "inf", is left alone.
    for (std::size_t end = text.find('.'); end != text.npos && end > firstDigit + 3;) text.insert(end -= 3, 1, ',');
    return text;
}

const char* NameOf(TrackingAuthorizationStatus status) {
    constexpr std::array kNames{"NotRequired", "NotDetermined", "Restricted", "Denied", "Authorized"};
    // The enum starts at -1 with NotRequired, so adding 1 gives index 0. A value outside the list
    // throws std::out_of_range.
    return kNames.at(static_cast<std::size_t>(status) + 1);
}

std::string QualifiedSkinId(const std::string& skinType, const std::string& skinId) {
    return skinType + "_" + skinId;
}

// A missing component counts as false.
bool IsPreAttUser(const AppContext& app) {
    return app.hasPreAttUser() && app.preAttUser().Value;
}

const std::string& CurrentThemeId(const ConfigContext& config) {
    return config.theme().Id;
}

}  // namespace halvane
