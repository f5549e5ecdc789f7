// The answer of the lifetime-value prediction. The members are named as in its JSON.
#pragma once

#include <string>

namespace halvane {

struct LtvPredictionResponse {
    float predictedLtv = 0;
    int conversionValue = 0;
    std::string segment;
    std::string modelVersion;
};

}  // namespace halvane
