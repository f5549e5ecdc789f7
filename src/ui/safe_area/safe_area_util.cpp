/*
 * Converts pixels by the stored factor, and passes the present safe area to a listener by a direct
 * call.
 */
#include "ui/safe_area/safe_area_util.h"

namespace halvane {

int SafeAreaUtil::CalculatePhysicalHeight(float height) {
    AppContext& app = Contexts::sharedInstance().app;
    if (!app.hasSafeAreaFactor() || app.safeAreaFactor().BorderScreenSize.y <= 0) return static_cast<int>(height);
    const auto& factor = app.safeAreaFactor();
    // If borders of 120 pixels are 127.5 units, 60 pixels give 63.75, cut to 63. Widths use this
    // vertical proportion too.
    return static_cast<int>(factor.BorderCanvasSize.y * height / factor.BorderScreenSize.y);
}

void DeliverSafeArea(AppContext& app, IAnySafeAreaListener& listener) {
    if (!app.hasSafeArea()) return;
    const auto& area = app.safeArea();
    listener.OnAnySafeArea(*app.safeAreaEntity(), area.Top, area.Bottom, area.Left, area.Right);
}

}  // namespace halvane
