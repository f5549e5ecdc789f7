// The messages of the lifetime-value prediction: a snapshot of the player's activity out, an estimate back.
#pragma once

#include "contexts/fwd.h"
#include "engine/core/date_time.h"
#include "engine/json/json.h"
#include "services/privacy/ltv_prediction_response.h"

namespace halvane {

struct IAppConfig;

std::string BuildLtvPredictionUrl(const IAppConfig& config);

// A counter that does not exist, such as a game's while none runs, is sent as 0.
engine::Json BuildLtvPredictionRequest(Contexts& contexts);

// Missing members keep their defaults. What cannot be read is logged, and gives nothing.
std::optional<LtvPredictionResponse> ReadLtvPredictionResponse(std::string_view text);

TimeSpan TimeSinceInstall(const AppContext& app);
// Truncated, and held within the range of an int.
int WholeSeconds(TimeSpan span);

}  // namespace halvane
