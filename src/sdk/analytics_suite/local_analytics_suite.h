// Stands in for the analytics suite: writes to the journal as "suite", and only once collection has been turned on.
// Its deep links are those that the engine receives: of the command line, and of later starts of the program.
#pragma once

#include "sdk/analytics_suite/analytics_suite.h"

namespace halvane::sdk {

class Worker;

class LocalAnalyticsSuite : public IAnalyticsSuite {
public:
    explicit LocalAnalyticsSuite(Worker& answers) : _answers(answers) {}
    ~LocalAnalyticsSuite() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void OpenDefaultApp() override { _open = true; }

    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectsAnalytics = enabled; }
    void SetUserId(const std::string& id) override { LogEvent("user_id", {{"id", id}}); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        LogEvent("user_property", {{name, value}});
    }
    void LogEvent(std::string_view name, Parameters parameters) override;

    void SetCrashCollectionEnabled(bool enabled) override { _collectsCrashes = enabled; }
    void RecordNonFatalError(const std::string& message) override;

    void SubscribeToLinks(std::function<void(const std::string&)> onLink) override;
    void SubscribeToTokens(std::function<void(const std::string&)> onToken) override { _onToken = std::move(onToken); }
    // No server knows the local token, so no message ever comes.
    void SubscribeToMessages(std::function<void(const MessageData&)>) override {}
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;

private:
    Worker& _answers;
    bool _open = false;
    bool _collectsAnalytics = false;
    bool _collectsCrashes = false;
    bool _hearsLinks = false;
    std::function<void(const std::string&)> _onToken;
};

}  // namespace halvane::sdk
