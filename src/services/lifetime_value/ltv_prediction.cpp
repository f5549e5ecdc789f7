/*
 * Builds the address and body of a prediction request, and reads the answer. The body is a
 * snapshot taken from the App, game and game-state contexts at the moment of the call, with times
 * squeezed into ints by WholeSeconds. Reading turns a parse error into an empty optional, so
 * callers have one thing to check. The time helpers are shared with the code that applies a
 * prediction.
 */
#include "services/lifetime_value/ltv_prediction.h"

#include <algorithm>
#include <limits>

#include "app/app_info.h"
#include "app/config/app_config.h"
#include "contexts/contexts.h"
#include "meta/level/level_service.h"
#include "services/privacy/consents.h"
#include "services/privacy/locale_service.h"
#include "util/logging/logger.h"
#include "util/strings.h"
#include "util/time/time_service.h"

namespace halvane {

// A pattern without the placeholder comes back unchanged.
std::string BuildLtvPredictionUrl(const IAppConfig& config) {
    return ReplaceAll(config.LtvPredictionUrlPattern, "${api_version}", config.LtvPredictionApiVersion);
}

// The game-state counters are checked before they are read, because they may be absent. The App's
// counters, install time and Ltv are read without a check, so they must have been set before the
// first request; only the notification permission may still be missing, and then counts as false.
engine::Json BuildLtvPredictionRequest(Contexts& contexts) {
    const AppContext& app = contexts.app;
    const GameStateContext& state = contexts.gameState;
    return engine::Json::Object{
        {"gameBundleId", AppInfo::kIdentifier},
        {"sessions", app.totalSessions().Value},
        {"idleCollects", 0},
        {"idleUpgrades", 0},
        {"inters", app.totalInterstitials().Value},
        {"intersFirstSession", app.totalInterstitialsFirstSession().Value},
        {"rewards", app.totalRewardedVideos().Value},
        {"rewardsFirstSession", app.totalRewardedVideosFirstSession().Value},
        {"skinsUnlocked", contexts.game.GetGroup(GameMatcher::SkinUnlocked()).Count()},
        {"retries", state.hasTotalLevelRetries() ? state.totalLevelRetries().Value : 0},
        {"duration", app.totalSessionLength().Value},
        {"durationFirstSession", app.totalSessionLengthFirstSession().Value},
        {"levelStarts", state.hasTotalLevelStarts() ? state.totalLevelStarts().Value : 0},
        {"levelStartsFirstSession",
         state.hasTotalLevelStartsFirstSession() ? state.totalLevelStartsFirstSession().Value : 0},
        {"levelCompletes", state.hasTotalLevelCompletes() ? state.totalLevelCompletes().Value : 0},
        {"levelCompletesFirstSession",
         state.hasTotalLevelCompletesFirstSession() ? state.totalLevelCompletesFirstSession().Value : 0},
        {"maxLevel", LevelService::HighestLevel()},
        // The endpoint expects this platform, and this sense of "trackingLimited".
        {"platform", "android"},
        {"country", LocaleService::Instance().CountryCode()},
        {"notificationPermission", app.hasNotificationPermission() && app.notificationPermission().Value},
        {"trackingLimited", HasAnalyticsConsent(app)},
        {"firstOpenTime", WholeSeconds(app.appInstall().Value.UnixTime())},
        {"secondsSinceInstall", WholeSeconds(TimeSinceInstall(app))},
        {"userLtv", app.ltv().Value},
    };
}

std::optional<LtvPredictionResponse> ReadLtvPredictionResponse(std::string_view text) {
    try {
        // Parsing and reading the members share one try block, so a ResourceError from either
        // gives no prediction at all rather than a half-filled one. Other exceptions pass through
        // to the caller.
        const auto json = engine::JsonReader::Parse("The prediction", text);
        LtvPredictionResponse prediction;
        json.ReadOptional("predictedLtv", prediction.predictedLtv);
        json.ReadOptional("conversionValue", prediction.conversionValue);
        json.ReadOptional("segment", prediction.segment);
        json.ReadOptional("modelVersion", prediction.modelVersion);
        return prediction;
    } catch (const engine::ResourceError& error) {
        Logger("LtvPrediction").Warn("{}", error.what());
        return std::nullopt;
    }
}

// If the clock stands before the stored install time, the result is negative, and ApplyPrediction
// then counts it as inside its window.
TimeSpan TimeSinceInstall(const AppContext& app) {
    return TimeService::Instance().UtcNow() - app.appInstall().Value;
}

int WholeSeconds(TimeSpan span) {
    using Limits = std::numeric_limits<int>;
    // The cast drops fractions towards zero: 1.9 seconds become 1, and -1.9 become -1.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // Clamped while still 64 bits wide, because narrowing first could wrap to a wrong number. With
    // a 32-bit int, 3,000,000,000 seconds become 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

}  // namespace halvane
