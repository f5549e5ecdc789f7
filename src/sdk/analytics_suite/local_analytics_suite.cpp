/*
 * Answers the suite's calls locally and records events in the journal. An event passes only after
 * OpenDefaultApp and while its own kind of collection is on; earlier ones are dropped, not queued.
 */
#include "sdk/analytics_suite/local_analytics_suite.h"

#include "engine/engine.h"
#include "sdk/journal.h"

namespace halvane::sdk {
namespace {

constexpr std::string_view kService = "suite";

}  // namespace

LocalAnalyticsSuite::~LocalAnalyticsSuite() {
    engine::Engine* const engine = engine::Engine::TryInstance();
    // The engine may already be gone at shutdown, and the handler is cleared only if this object
    // set one.
    if (_hearsLinks && engine) engine->SetLinkHandler({});
}

void LocalAnalyticsSuite::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    // Posted, so that the answer does not come from within the call.
    _answers.Post([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void LocalAnalyticsSuite::LogEvent(std::string_view name, Parameters parameters) {
    if (_open && _collectsAnalytics) Journal::Instance().Record(kService, name, std::move(parameters));
}

void LocalAnalyticsSuite::RecordNonFatalError(const std::string& message) {
    if (_open && _collectsCrashes) Journal::Instance().Record(kService, "non_fatal_error", {{"message", message}});
}

void LocalAnalyticsSuite::SubscribeToLinks(std::function<void(const std::string&)> onLink) {
    _hearsLinks = true;
    engine::Engine::Instance().SetLinkHandler(std::move(onLink));
}

void LocalAnalyticsSuite::SetTokenRegistrationOnInitEnabled(bool enabled) {
    // Without an earlier SubscribeToTokens the request is lost. The task takes a copy of the
    // callback.
    if (enabled && _onToken) _answers.Post([onToken = _onToken] { onToken("local-stand-in"); });
}

}  // namespace halvane::sdk
