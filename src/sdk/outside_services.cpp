/*
 * Builds the set of libraries: local ones for four services, and a web-server source for the
 * remote configuration.
 */
#include "sdk/outside_services.h"

#include "engine/engine.h"
#include "sdk/analytics_suite/local_analytics_suite.h"
#include "sdk/attribution/local_attribution_sdk.h"
#include "sdk/engine_analytics/local_engine_analytics.h"
#include "sdk/remote_config/http_remote_config_source.h"
#include "sdk/social/local_social_sdk.h"

namespace halvane::sdk {

// Social and Suite are handed Answers, which is declared before them, so the worker already exists
// here and is destroyed after them.
OutsideServices::OutsideServices(std::function<std::string()> remoteConfigAddress)
    : Events(engine::Engine::Instance().Settings().StateFolder),
      Attribution(std::make_unique<LocalAttributionSdk>()),
      EngineAnalytics(std::make_unique<LocalEngineAnalytics>()),
      Social(std::make_unique<LocalSocialSdk>(Answers)),
      Suite(std::make_unique<LocalAnalyticsSuite>(Answers)),
      RemoteConfig(std::make_unique<HttpRemoteConfigSource>(std::move(remoteConfigAddress))) {}

}  // namespace halvane::sdk
