// Reading the safe area: the part of the screen that no notch or rounded corner hides.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

namespace SafeAreaUtil {

// From screen pixels to canvas units, by the proportion of the unsafe borders. Without borders nothing changes.
int CalculatePhysicalHeight(float height);
inline int CalculatePhysicalHeight(int height) {
    return CalculatePhysicalHeight(static_cast<float>(height));
}

}  // namespace SafeAreaUtil

// Tells a listener the present safe area, if it has been measured.
void DeliverSafeArea(AppContext& app, IAnySafeAreaListener& listener);

}  // namespace halvane
