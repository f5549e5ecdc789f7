// An analytics suite: events, user properties, crash reports, deep links and push messages. Its remote configuration
// has an interface of its own.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/service.h"
#include "sdk/parameters.h"

namespace halvane::sdk {

// The events and parameters whose names the suite defines.
namespace SuiteNames {
inline constexpr char EventLevelStart[] = "level_start";
inline constexpr char EventLevelEnd[] = "level_end";
inline constexpr char EventScreenView[] = "screen_view";
inline constexpr char EventLogin[] = "login";
inline constexpr char EventAddToWishlist[] = "add_to_wishlist";
inline constexpr char ParameterLevel[] = "shown_level";
inline constexpr char ParameterScreenName[] = "screen_name";
inline constexpr char ParameterScreenClass[] = "screen_class";
inline constexpr char ParameterValue[] = "value";
inline constexpr char ParameterContentType[] = "content_type";
}  // namespace SuiteNames

enum class DependencyStatus { Available, Missing, Outdated };

constexpr const char* NameOf(DependencyStatus status) {
    if (status == DependencyStatus::Available) return "Available";
    return status == DependencyStatus::Missing ? "Missing" : "Outdated";
}

// Called on the main thread; every callback may come on any.
class IAnalyticsSuite : public Service<IAnalyticsSuite> {
public:
    using MessageData = std::map<std::string, std::string>;

    virtual ~IAnalyticsSuite() = default;

    // Must answer, since the start-up waits for it.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    // Makes the suite's modules ready, once the dependencies are available.
    virtual void OpenDefaultApp() = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(std::string_view name, Parameters parameters) = 0;

    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void RecordNonFatalError(const std::string& message) = 0;

    // Links that came before the subscription are held back for it.
    virtual void SubscribeToLinks(std::function<void(const std::string& url)> onLink) = 0;
    virtual void SubscribeToTokens(std::function<void(const std::string& token)> onToken) = 0;
    virtual void SubscribeToMessages(std::function<void(const MessageData&)> onMessage) = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
};

}  // namespace halvane::sdk
